#pragma once
// The order in which a language sorts names, as ICU's collator for that language gives it: accents
// and case count only between names that are otherwise the same (BENARD, then Bénard, then BÉNARD),
// and a letter with a mark sorts with its letter (ÅSTRÖM among the A's). sortKey turns a
// Windows-1252 name into bytes whose plain byte order is that order, so that a sort computes each
// name's key once and compares bytes. The keys of one collation compare with each other only.
//
// A language whose collator cannot be opened (ICU without its data) gives the name's own bytes as
// its key: byte order, with nothing lost.

#include <memory>
#include <string>
#include <string_view>

class NameCollation {
public:
    // An ICU locale name: "fr", "en", "es".
    explicit NameCollation(const char* locale);
    ~NameCollation();
    NameCollation(const NameCollation&) = delete;
    NameCollation& operator=(const NameCollation&) = delete;

    std::string sortKey(std::string_view windows1252) const;

private:
    struct Collator;
    std::unique_ptr<Collator> m_collator;
};
