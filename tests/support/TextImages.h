#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Images of known text, painted by the test itself, and how far recognised text is from
// the text painted: for the tests and the benchmark of text recognition. Needs a Qt GUI
// application (fonts).
namespace tolvi::test::TextImages {

struct Sample {
    QString name;     // "latin-13px-1x"
    QString text;     // lines separated by "\n"
    QString language; // catalogue code
    QString family;   // font family
    int pixelSize;    // at 1×
    double scale;     // the screen's scale: 2 paints everything twice as large
    bool dark = false;
};

// The sentences of each script at the usual sizes of screens and documents, at 1× and 2×.
QList<Sample> standardSamples();

// Dark text on a light background (light on dark when `dark`), with a margin.
QImage render(const Sample &sample);

// Edit distance between the two texts, white space left out, per character of `expected`.
double characterErrorRate(const QString &recognized, const QString &expected);

} // namespace tolvi::test::TextImages
