#pragma once
// The country table of the area-code pickers: the resource
// ":/countryCodeAndPhoneCode.json", a JSON array of objects with
// "english_name", "chinese_name", "country_code" and "phone_code" (digits,
// no "+"). Made by make_country_codes.py beside it.

#include <QString>

namespace vorn::texts {

// The whole text of the resource; empty, with a warning, when it cannot be read.
QString countryCodeJson();

} // namespace vorn::texts
