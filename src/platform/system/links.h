// What kind of place a link leads to.
#pragma once

#include <string>

namespace zest {

/// A well-formed http or https link.
bool IsWebLink(const std::string& url);
/// A web link to this very machine.
bool IsLoopbackLink(const std::string& url);

}  // namespace zest
