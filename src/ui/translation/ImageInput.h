#pragma once

#include <QPlainTextEdit>

class QMimeData;

namespace tolvi {

class ContentController;

// Images that the full translation window takes in, dropped or pasted: their text is
// recognised and translated. Of what a drag or the clipboard offers, a local image file
// comes first, then text, then image data (a picture copied from a browser).
namespace ImageInput {

// Whether it offers an image to take (rather than text).
bool offersImage(const QMimeData *mime);
// Hands the image to the controller; false when it offers none.
bool hand(const QMimeData *mime, ContentController &controller);

} // namespace ImageInput

// The full form's input pane: dropping or pasting an image gives it to the controller
// instead of inserting a file's path or nothing.
class SourceTextEdit final : public QPlainTextEdit {
    Q_OBJECT
public:
    SourceTextEdit(ContentController &controller, QWidget *parent);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    ContentController &controller_;
};

} // namespace tolvi
