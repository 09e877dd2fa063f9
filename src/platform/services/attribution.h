#pragma once

#include "platform/core/singleton.h"

namespace platform {

// Tells a publisher where an installation came from.
class AttributionService : public Singleton<AttributionService> {
public:
    virtual ~AttributionService() = default;

    virtual void Start() = 0;
};

// Only writes to the debug log.
class LocalAttributionService : public AttributionService {
public:
    void Start() override;
};

}  // namespace platform
