#!/usr/bin/python3
"""Writes countryCodeAndPhoneCode.json: the countries and regions of the
area-code pickers, as a JSON array of objects with "english_name",
"chinese_name", "country_code" (ISO 3166-1 alpha-2) and "phone_code" (the
calling code as digits, without "+").

Names come from ISO 3166-1 with their Simplified Chinese translations
(Debian package iso-codes), calling codes from the ITU assignments as
libphonenumber carries them (package python3-phonenumbers).

- A country or territory without a calling code (uninhabited ones) is left out.
- A territory that dials inside another entry's numbering plan (same calling
  code, not the code's main region) is left out: choosing it would send
  exactly what its main region sends. States that share a code keep their row.
- North American territories carry "1" and their area code, as the ITU lists
  them, so that each picks its own plan; Canada and the United States carry "1".
- A few regions that people look for under their own name are added.
Rows are sorted by English name, accents ignored.

Usage: make_country_codes.py > countryCodeAndPhoneCode.json
"""
import gettext
import json
import sys
import unicodedata

import phonenumbers

ISO_3166 = "/usr/share/iso-codes/json/iso_3166-1.json"
LOCALES = "/usr/share/locale"
NANP = 1
NANP_WHOLE_CODE = {"US", "CA"}
STATES_SHARING_A_CODE = {"KZ", "VA"}
EXTRA = [
    # english_name, chinese_name, country_code, phone_code
    ("Alaska", "阿拉斯加", "US", "1907"),
    ("Islas Canarias", "加那利群岛", "ES", "34"),
    ("Zanzibar", "桑给巴尔", "TZ", "255"),
]


def phone_code(region):
    code = phonenumbers.country_code_for_region(region)
    if code == 0:
        return None
    if code == NANP:
        if region in NANP_WHOLE_CODE:
            return "1"
        return "1" + str(phonenumbers.example_number(region).national_number)[:3]
    if (phonenumbers.region_code_for_country_code(code) != region
            and region not in STATES_SHARING_A_CODE):
        return None
    return str(code)


def rows():
    chinese = gettext.translation("iso_3166-1", LOCALES, languages=["zh_CN"])
    with open(ISO_3166, encoding="utf-8") as source:
        countries = json.load(source)["3166-1"]
    found = []
    for country in countries:
        code = phone_code(country["alpha_2"])
        if code is None:
            continue
        name = country.get("common_name", country["name"])
        found.append((name, chinese.gettext(name), country["alpha_2"], code))
    return found + EXTRA


def sort_key(row):
    return unicodedata.normalize("NFD", row[0]).encode("ascii", "ignore").decode().casefold()


def main():
    entries = [{"english_name": english, "chinese_name": chinese, "country_code": alpha_2, "phone_code": code}
               for english, chinese, alpha_2, code in sorted(rows(), key=sort_key)]
    sys.stdout.write(json.dumps(entries, ensure_ascii=False, indent=4) + "\n")


if __name__ == "__main__":
    main()
