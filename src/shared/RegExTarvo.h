#pragma once

#include <QString>

// Matching and rewriting text with Perl-compatible regular expressions.
namespace RegExTarvo {

// Message shown when a replacement pattern is only "^", "$" or "\b" (key
// "RegExTarvo.kAlert_Metacharacters").
QString kAlert_Metacharacters(const QString& lang = {});

}  // namespace RegExTarvo
