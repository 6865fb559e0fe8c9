#pragma once

#include <string_view>

namespace lookwell {

// Whether a PNG or JPEG file stops before its last chunk or its end-of-image marker, as one does
// whose copy broke off. A codec may well draw such a file, with its missing part left grey. False
// for other formats, and for a file so broken that its end cannot be told.
bool IsCutShort(std::string_view file);

}  // namespace lookwell
