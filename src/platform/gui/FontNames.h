#pragma once
// The Chinese font names the windows and tables use ("宋体", "黑体", ...) mapped to the CJK fonts
// installed here; the program and the window tests install the same mapping.
namespace platform {

void installFontSubstitutions();

} // namespace platform
