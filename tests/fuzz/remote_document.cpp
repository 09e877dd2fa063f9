/*
 * Parses raw input as a snapshot; nothing is caught, so any exception counts as a crash.
 */
#include "platform/services/remote_document.h"

#include "fuzz/fuzz.h"

void Fuzz(const std::string& input) { platform::ParseSnapshot(input); }
