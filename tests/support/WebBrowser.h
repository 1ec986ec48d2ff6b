#pragma once

#include "support/DesktopApplication.h"

#include <QPoint>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace tolvi::test {

// A web browser of the distribution showing the test page (web/page.html) in the test's
// desktop session, with a fresh profile, driven with the pointer and the keyboard as a
// person drives it.
class WebBrowser {
public:
    enum class Kind {
        firefox,
        chromium,           // as people start it: no accessible tree of its pages
        chromiumAccessible, // with its accessibility on, as with a screen reader
    };
    static const char *name(Kind kind);

    // Places on the test page, in the page's own coordinates.
    static constexpr QPoint firstParagraph{60, 56};
    static constexpr QPoint firstParagraphStart{42, 56};
    static constexpr QPoint secondParagraph{60, 116};
    static constexpr QPoint pastSecondParagraph{1000, 116};
    static constexpr QPoint textField{120, 270};
    static constexpr QPoint passwordField{120, 330};
    static constexpr QPoint emptySpace{700, 520};
    static inline const QString firstSentence = QStringLiteral("Good morning, my friend.");
    static inline const QString secondSentence = QStringLiteral("The weather is nice today. Visit our garden soon.");
    static inline const QString fieldText = QStringLiteral("A field of plain words");
    static inline const QString password = QStringLiteral("hunter2secret");

    explicit WebBrowser(Kind kind);
    ~WebBrowser();

    Kind kind() const { return kind_; }
    qint64 pid() const { return process_->pid(); }
    // Waits until the page is on the screen, where the test finds its corner mark, and
    // takes the pointer.
    bool waitUntilShown(std::chrono::milliseconds timeout = std::chrono::seconds(90));

    void click(QPoint page) const;
    void tripleClick(QPoint page) const;
    void drag(QPoint from, QPoint to) const;
    void keys(const QString &keys) const;

private:
    QPoint onScreen(QPoint page) const { return origin_ + page; }

    Kind kind_;
    QTemporaryDir profile_;
    std::unique_ptr<DesktopApplication> process_;
    QPoint origin_;
};

} // namespace tolvi::test
