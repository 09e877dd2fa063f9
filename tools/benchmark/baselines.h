#pragma once

#include <memory>

// What the libraries cost with no game round them.
namespace bench {

// Circles of a cat's size that press towards one line.
class BareCrowd {
public:
    explicit BareCrowd(int count);
    ~BareCrowd();

    // The time of one Box2D step.
    double Step();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace bench
