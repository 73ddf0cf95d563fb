#pragma once

namespace lumenfell::platform {

// Points the process's standard output and standard error at the null device, so that
// nothing written to either is seen any more. What is buffered is written first.
// Throws util::IoError when the null device cannot be opened.
void discardStandardStreams();

}  // namespace lumenfell::platform
