#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Which Tesseract language data reads which language of the catalogue, which Debian
// package ships it, and which data a recognition uses.
namespace tolvi::RecognitionLanguages {

// At most this many data are combined when the language is detected: each one more
// slows recognition down.
inline constexpr int maximumAutomatic = 3;

// Tesseract's name of the data for a catalogue code ("zh-Hans": "chi_sim"); absent for
// "auto" and for codes outside the catalogue.
std::optional<QString> dataName(const QString &code);
// The catalogue code a data name reads; absent for data of no catalogue language.
std::optional<QString> code(const QString &dataName);
// The Debian package that installs a data name: "tesseract-ocr-chi-sim".
QString debianPackage(const QString &dataName);

// The data to recognise with, most important first. A source language needs its own
// data. For "auto": the installed data of the preferred languages (catalogue codes, the
// interface language first) and English, at most maximumAutomatic of them. Throws
// RecognitionError (missingLanguageData, naming the package) when the data needed is
// not installed.
QStringList choose(const QString &source, const QStringList &preferred, const QStringList &installed);

} // namespace tolvi::RecognitionLanguages
