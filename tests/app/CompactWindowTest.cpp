// The selection panel's window around a translation window of the compact form, with a
// scripted desktop behind its selection reader, on the offscreen platform.
#include "app/CompactWindow.h"
#include "platform/FileManager.h"
#include "ui/translation/ContentView.h"

#include "ui/translation/ContentFixture.h"

#include <QTest>

namespace tolvi {
namespace {

using test::waitUntil;

class NoFiles final : public FileManager {
public:
    void openFolder(const QString &) override {}
    void reveal(const QString &) override {}
};

class CompactWindowTest : public test::ContentFixture {
protected:
    std::unique_ptr<CompactWindow> makeWindow()
    {
        return std::make_unique<CompactWindow>(
            [this](std::function<void()> captured) { return new ContentView(make(true, {}, std::move(captured)), files); },
            settings, false);
    }

    NoFiles files;
};

TEST_F(CompactWindowTest, ClosingThePanelEndsItsReadAtOnce)
{
    // Nothing selected through the accessibility bus: the read goes on to the copy, and
    // waits for the source to come forward again.
    desktop.elements.clear();
    desktop.copyAnswer = QStringLiteral("copied from the source");
    desktop.activationComesTrue = false;
    // The editor was in front when Tolvi started; the panel's press brought Tolvi forward.
    reader = std::make_unique<SelectedTextReader>(
        SelectedTextReader::Services{desktop, desktop, desktop, desktop, desktop, desktop});
    desktop.bringToFront(test::tolviItself.processId);
    const auto window = makeWindow();
    window->present();
    ASSERT_TRUE(waitUntil([&] { return !desktop.activations.isEmpty(); })) << "the read waits for the source";
    const std::shared_ptr<ContentController> controller = controllers.last();

    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->content(), nullptr) << "nothing is left working in the closed panel";
    ASSERT_TRUE(waitUntil([&] { return controller->status() == QStringLiteral("读取已取消。"); }))
        << "the read ended: " << controller->status().toStdString();

    // The source comes forward after all: the ended read types nothing into it.
    desktop.bringToFront(test::editor.processId);
    EXPECT_TRUE(desktop.copies.isEmpty());
    EXPECT_EQ(desktop.clipboardText, QStringLiteral("old clipboard"));
}

} // namespace
} // namespace tolvi
