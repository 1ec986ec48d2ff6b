// Text recognised in images reaches the translation window as a read selection does: a
// region of the screen in the panel, an image dropped on or pasted into the main window.
// Real Tesseract and real Apertium; the images are painted by the test (the application
// object is there for the fonts). The controller's cases build no widgets; the drop and
// the paste go through the main window's view as a person's would.
#include "ContentFixture.h"

#include "localization/AppLocalization.h"
#include "recognition/TextRecognizer.h"
#include "ui/translation/ContentPresentation.h"
#include "ui/translation/ContentView.h"

#include "support/TextImages.h"
#include "support/WidgetInspection.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using Key = SettingsStore::Key;
using test::named;
using test::waitUntil;

// Every image in these cases comes from this helper. Only the text and the font family vary, and
// all other arguments are fixed. Chinese text is passed a family with Chinese glyphs, because
// DejaVu Sans, the default, is meant for Latin text.
QImage sentence(const QString &text, const QString &family = QStringLiteral("DejaVu Sans"))
{
    return test::TextImages::render({QStringLiteral("sentence"), text, QStringLiteral("en"), family, 22, 1.0});
}

// Adds two things to the fixture: panels built for a screen region, and a temporary folder for the
// files that cases write, such as a saved picture or a file that is not an image.
class ContentRecognitionTest : public test::ContentFixture {
protected:
    // Builds the compact form as make(true) would, but passes the region as the last argument. The
    // controller then reads text from the region's image instead of the desktop selection.
    std::shared_ptr<ContentController> panelFor(ScreenRegion region)
    {
        // The reader is created on first use here as well, since ContentController::create takes
        // it by reference and it must outlive the controller.
        if (!reader)
            reader = std::make_unique<SelectedTextReader>(
                SelectedTextReader::Services{desktop, desktop, desktop, desktop, desktop, desktop});
        // Unlike make(), this passes no arguments, no captured callback and default timing ({}),
        // where make() passes 150, 50 and 100 ms.
        auto controller = ContentController::create(
            {settings, *reader, runtimeSettings(), apertium, &network, desktop, services, {}, recognizer}, true, {},
            {}, std::move(region));
        // Appending to controllers lets the fixture's TearDown close this panel before the members
        // it refers to are destroyed.
        controllers.append(controller);
        return controller;
    }

    // A translation counts as done only once the window is idle and its output equals the expected
    // text. The limit is 30 s because recognition and translation run on real engines. It returns
    // false on timeout, so callers wrap it in ASSERT.
    static bool translated(const ContentController &window, const QString &expected)
    {
        return waitUntil([&] { return !window.isBusy() && window.output() == expected; }, 30s);
    }

    QTemporaryDir folder;
};

TEST_F(ContentRecognitionTest, APanelForARegionTranslatesTheTextInIt)
{
    // The region holds an image and an empty message. The second member is the message a panel
    // shows when no image could be taken, as the next case uses it.
    const auto panel = panelFor({sentence(QStringLiteral("Good morning, my friend.")), {}});
    EXPECT_TRUE(panel->readsScreen());
    // The status already announces recognition before start() is called. The panel does nothing
    // until it is started.
    EXPECT_EQ(panel->status(), QStringLiteral("正在识别文字…"));
    // Access to applications is withdrawn and re-read, yet the panel still needs no permission: it
    // takes its text from the screen and not from another application.
    desktop.trusted = false;
    EXPECT_FALSE(test::await(reader->refreshPermission()));
    EXPECT_FALSE(panel->needsPermission()) << "reading the screen asks for no access to applications";
    // Each phase is recorded as it changes, so the first recorded phase shows that recognition
    // came before any translation.
    QList<std::optional<LoadingPhase>> phases;
    QObject::connect(panel.get(), &ContentController::loadingPhaseChanged, [&] { phases.append(panel->loadingPhase()); });
    panel->start();
    ASSERT_TRUE(translated(*panel, QStringLiteral("Buenos días, mi amigo."))) << panel->status().toStdString();
    EXPECT_EQ(panel->text(), QStringLiteral("Good morning, my friend."));
    EXPECT_EQ(panel->status(), QStringLiteral("翻译完成。"));
    EXPECT_EQ(phases.value(0), LoadingPhase::recognizing);
    ASSERT_TRUE(panel->recognition().has_value());
    // The confidence is copied from the actual result, because the engine's score varies from run
    // to run. Only the origin and the languages are compared exactly, and the next check keeps the
    // score at or above lowConfidence.
    EXPECT_EQ(*panel->recognition(), (Recognition{ImageOrigin::screen, {QStringLiteral("en")}, panel->recognition()->confidence}));
    EXPECT_GE(panel->recognition()->confidence, TextRecognizer::lowConfidence);
    EXPECT_EQ(ContentPresentation::recognitionLine(*panel->recognition(), QStringLiteral("en")),
              QStringLiteral("Screen region · Recognized in English"));
    // The desktop recorded no copy, so the panel never tried to read a selection.
    EXPECT_TRUE(desktop.copies.isEmpty()) << "the selection is not read";

    // In a region panel, reading again asks the window services to choose a new region. services
    // counts those choices.
    panel->captureSelection();
    EXPECT_EQ(services.regionsChosen, 1) << "reading again chooses another region";
}

TEST_F(ContentRecognitionTest, APanelWithoutARegionSaysWhy)
{
    const QString refused = QStringLiteral("桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。");
    // A null image with a message: the panel shows that message as its status, stops, and leaves
    // the text empty.
    const auto panel = panelFor({QImage(), refused});
    panel->start();
    ASSERT_TRUE(waitUntil([&] { return panel->status() == refused; }));
    EXPECT_FALSE(panel->isRunning());
    EXPECT_TRUE(panel->text().isEmpty());
}

TEST_F(ContentRecognitionTest, TheRecognitionLanguageFollowsTheSourcePicker)
{
    settings.setString(Key::translationSource, QStringLiteral("ja"));
    // Automatic translation is turned off so that the case can show a new recognition does not
    // translate by itself.
    settings.setBoolean(Key::translationAutoTranslate, false);
    const auto window = make(false);
    // The text is Chinese while the source is ja, and recognition runs with the source language
    // only.
    window->recognizeImage(sentence(QStringLiteral("早上好，我的朋友。"), QStringLiteral("WenQuanYi Micro Hei")));
    ASSERT_TRUE(waitIdle(*window));
    EXPECT_EQ(window->recognition()->languages, QStringList{QStringLiteral("ja")});

    // Another source language reads the same image again.
    window->setSource(QStringLiteral("zh-Hans"));
    // Changing the source runs recognition again on the kept image with the new language. The wait
    // is on the recorded languages, since the text could be read the same both times.
    ASSERT_TRUE(waitUntil([&] { return !window->isBusy() && window->recognition()->languages == QStringList{QStringLiteral("zh-Hans")}; }));
    EXPECT_EQ(window->text(), QStringLiteral("早上好，我的朋友。"));
    EXPECT_EQ(window->status(), QStringLiteral("文字已识别，点击翻译开始。")) << "translated only when asked";
    // An image handed to recognizeImage is recorded as ImageOrigin::image, while a panel's region
    // is recorded as screen.
    EXPECT_EQ(window->recognition()->origin, ImageOrigin::image);

    // Text the user mended is theirs: it is not read again.
    window->setText(QStringLiteral("早上好"));
    // Once setText has replaced the recognised text, a source change leaves both the text and the
    // recorded recognition languages as they were.
    window->setSource(QStringLiteral("ja"));
    ASSERT_TRUE(waitIdle(*window));
    EXPECT_EQ(window->text(), QStringLiteral("早上好"));
    EXPECT_EQ(window->recognition()->languages, QStringList{QStringLiteral("zh-Hans")}) << "not read again";
}

TEST_F(ContentRecognitionTest, AutomaticDetectionReadsTheInterfaceLanguageAndEnglish)
{
    // With automatic detection and a Chinese interface, recognition puts the interface language
    // first and also includes English. The English sentence is therefore still read and translated
    // into Spanish.
    settings.setString(Key::translationSource, QStringLiteral("auto"));
    settings.setString(Key::interfaceLanguage, QStringLiteral("zh-Hans"));
    const auto window = make(false);
    window->recognizeImage(sentence(QStringLiteral("Good morning, my friend.")));
    ASSERT_TRUE(translated(*window, QStringLiteral("Buenos días, mi amigo."))) << window->status().toStdString();
    ASSERT_TRUE(window->recognition().has_value());
    EXPECT_EQ(window->recognition()->languages.first(), QStringLiteral("zh-Hans"));
    EXPECT_TRUE(window->recognition()->languages.contains(QStringLiteral("en")));
    // Only the first ten characters are compared: the origin and the label before the list of
    // languages.
    EXPECT_EQ(ContentPresentation::recognitionLine(*window->recognition(), QStringLiteral("zh-Hans")).left(10),
              QStringLiteral("图片 · 识别语言："));
}

TEST_F(ContentRecognitionTest, MissingLanguageDataNamesItsPackage)
{
    // This data folder holds only a link to the English data from the default folder, so a
    // recognizer built over it has no Korean data.
    QTemporaryDir data;
    ASSERT_TRUE(QFile::link(QDir(TextRecognizer::defaultDataDirectory()).filePath(QStringLiteral("eng.traineddata")),
                            data.filePath(QStringLiteral("eng.traineddata"))));
    TextRecognizer englishOnly(data.path());
    // The reader and the controller are built locally and never added to controllers, so the
    // window is closed by hand at the end, after its work has finished.
    SelectedTextReader bareReader({desktop, desktop, desktop, desktop, desktop, desktop});
    settings.setString(Key::translationSource, QStringLiteral("ko"));
    const auto window = ContentController::create(
        {settings, bareReader, runtimeSettings(), apertium, &network, desktop, services, {}, englishOnly}, false);
    window->recognizeImage(sentence(QStringLiteral("Good morning")));
    ASSERT_TRUE(waitIdle(*window));
    // The status names the Debian package for the missing language; for ko that is
    // tesseract-ocr-kor. AppLocalization gives the same message in English with the package name
    // kept.
    EXPECT_EQ(window->status(), QStringLiteral("缺少文字识别的语言数据。请安装 Debian 软件包 tesseract-ocr-kor。"));
    EXPECT_EQ(AppLocalization::localizedMessage(window->status(), QStringLiteral("en")),
              QStringLiteral("Text recognition data for this language is missing. Install the Debian package "
                             "tesseract-ocr-kor."));
    window->close();
}

TEST_F(ContentRecognitionTest, AnImageWithoutTextOrAFileThatIsNoneSaysSo)
{
    const auto window = make(false);
    // A plain white image: recognition finds no text, the status says so, and nothing is
    // translated.
    QImage blank(300, 120, QImage::Format_RGB32);
    blank.fill(Qt::white);
    window->recognizeImage(blank);
    ASSERT_TRUE(waitIdle(*window));
    EXPECT_EQ(window->status(), QStringLiteral("没有识别出文字。"));
    EXPECT_TRUE(window->output().isEmpty()) << "nothing is translated";

    // The file has a .png name but holds plain text. The window reports that it cannot read the
    // image, which is a different status from finding no text.
    const QString notAnImage = folder.filePath(QStringLiteral("notes.png"));
    test::writeFile(notAnImage, "plain words");
    window->recognizeImageFile(notAnImage);
    ASSERT_TRUE(waitUntil([&] { return window->status() == QStringLiteral("无法读取这张图片。"); }));
}

TEST_F(ContentRecognitionTest, UnsureTextIsShownToBeCheckedNotTranslated)
{
    // Chinese read as English: the engine reads something, and is unsure of it.
    const auto window = make(false);
    // With the fixture's en source, the Chinese glyphs still yield some text, but with confidence
    // below lowConfidence. The window shows that text and asks for it to be checked instead of
    // translating it.
    window->recognizeImage(sentence(QStringLiteral("早上好，我的朋友。今天天气很好。"), QStringLiteral("WenQuanYi Micro Hei")));
    ASSERT_TRUE(waitIdle(*window));
    ASSERT_TRUE(window->recognition().has_value());
    EXPECT_FALSE(window->text().isEmpty());
    EXPECT_LT(window->recognition()->confidence, TextRecognizer::lowConfidence);
    EXPECT_EQ(window->status(), QStringLiteral("识别结果可能有误，请核对原文后点击翻译。"));
    EXPECT_TRUE(window->output().isEmpty()) << "translated only once the user asks";
}

// The main window, as a person uses it: a file dropped on it, a picture pasted into it.
class MainWindowImageTest : public ContentRecognitionTest {
protected:
    // Shows the full form, make(false), at 1000×760. Assigning view destroys any earlier view
    // first.
    ContentView &show()
    {
        view = std::make_unique<ContentView>(make(false), files);
        view->resize(1000, 760);
        view->show();
        return *view;
    }
    // The view is destroyed before the base TearDown closes the controllers and stops the runtime.
    void TearDown() override
    {
        view.reset();
        ContentRecognitionTest::TearDown();
    }

    test::RecordingFileManager files;
    std::unique_ptr<ContentView> view;
};

TEST_F(MainWindowImageTest, AnImageFileDroppedOnTheWindowIsRecognisedAndTranslated)
{
    ContentView &window = show();
    const QString file = folder.filePath(QStringLiteral("sign.png"));
    ASSERT_TRUE(sentence(QStringLiteral("Good morning, my friend.")).save(file));
    // This local variable hides the fixture's files member; here it is the drag payload and not
    // the view's file manager.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(file)});
    // The path travels both as a URL and as text, and the window must still treat it as an image
    // file.
    files.setText(file); // as a file manager offers it
    // The enter event is sent first; its acceptance is what shows that the window takes the
    // payload, and only then is the drop sent.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted()) << "the window takes image files";
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    EXPECT_TRUE(drop.isAccepted());
    ASSERT_TRUE(translated(window.controller(), QStringLiteral("Buenos días, mi amigo.")))
        << window.controller().status().toStdString();
    // Widgets are found by their visible names, and named() returns null when there is none, hence
    // the ASSERT.
    auto *input = named<QPlainTextEdit>(window, QStringLiteral("输入"));
    ASSERT_TRUE(input);
    EXPECT_EQ(input->toPlainText(), QStringLiteral("Good morning, my friend."));
    // The line under the input names the origin, an image, and the language that was recognised.
    EXPECT_TRUE(named<QLabel>(window, QStringLiteral("图片 · 识别语言：英语"))->isVisible());

    // Dropped on the input pane, the file is recognised too, not inserted as its path.
    input->clear();
    // A QPlainTextEdit receives drops on its viewport, so enter, move and drop are sent there in
    // that order.
    QDragEnterEvent enterPane(QPoint(20, 20), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(input->viewport(), &enterPane);
    EXPECT_TRUE(enterPane.isAccepted());
    QDragMoveEvent overPane(QPoint(22, 22), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(input->viewport(), &overPane);
    QDropEvent onPane(QPointF(22, 22), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(input->viewport(), &onPane);
    // The wait is for recognition to fill the input again. The check that follows shows the input
    // holds the recognised sentence and not the file's path.
    ASSERT_TRUE(waitUntil([&] { return !window.controller().isBusy() && !input->toPlainText().isEmpty(); }, 30s));
    EXPECT_EQ(input->toPlainText(), QStringLiteral("Good morning, my friend."));

    QMimeData text;
    text.setText(QStringLiteral("words"));
    // A payload with text alone is refused by the window itself: its enter event stays unaccepted.
    QDragEnterEvent words(QPoint(20, 20), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &words);
    EXPECT_FALSE(words.isAccepted()) << "text is for the input pane";
}

TEST_F(MainWindowImageTest, APastedPictureIsRecognisedAndPastedTextIsText)
{
    ContentView &window = show();
    auto *input = named<QPlainTextEdit>(window, QStringLiteral("输入"));
    ASSERT_TRUE(input);
    input->setFocus();
    // The clipboard holds an image, and Ctrl+V on the focused input starts recognition of it
    // instead of pasting text.
    QApplication::clipboard()->setImage(sentence(QStringLiteral("Good morning, my friend.")));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(input, &paste);
    ASSERT_TRUE(translated(window.controller(), QStringLiteral("Buenos días, mi amigo.")))
        << window.controller().status().toStdString();

    // With text on the clipboard, the same keystroke inserts it at the end of the input as
    // ordinary text.
    QApplication::clipboard()->setText(QStringLiteral(" and more"));
    input->moveCursor(QTextCursor::End);
    QKeyEvent pasteText(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(input, &pasteText);
    EXPECT_EQ(input->toPlainText(), QStringLiteral("Good morning, my friend. and more"));
}

TEST_F(MainWindowImageTest, ThePanelForARegionNamesWhereItsTextCameFrom)
{
    auto panel = panelFor({sentence(QStringLiteral("Good morning, my friend.")), {}});
    // A region panel shown in a view of its own. Assigning view makes the class's TearDown destroy
    // it before the controllers close.
    view = std::make_unique<ContentView>(panel, files);
    view->resize(940, 720);
    view->show();
    ASSERT_TRUE(translated(*panel, QStringLiteral("Buenos días, mi amigo.")));
    // In the panel the origin reads as a screen region, and a button offers to choose the region
    // again.
    EXPECT_TRUE(named<QLabel>(*view, QStringLiteral("屏幕区域 · 识别语言：英语"))->isVisible());
    EXPECT_TRUE(named<QPushButton>(*view, QStringLiteral("重新选择屏幕区域")));
    // The pane holding recognised text stays editable so the user can correct what was read.
    EXPECT_FALSE(named<QPlainTextEdit>(*view, QStringLiteral("选中的原文"))->isReadOnly())
        << "recognised text can be mended";
    // Theme changes apply to the shown view directly. After the Arabic interface is set, the
    // layout runs right to left and the recognition line appears in Arabic.
    test::savePicture(*view, QStringLiteral("panel-screen-region-light"));
    settings.setString(Key::translationTheme, QStringLiteral("dark"));
    test::savePicture(*view, QStringLiteral("panel-screen-region-dark"));
    settings.setString(Key::translationTheme, QStringLiteral("light"));
    settings.setString(Key::interfaceLanguage, QStringLiteral("ar"));
    EXPECT_EQ(view->layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(named<QLabel>(*view, ContentPresentation::recognitionLine(*panel->recognition(), QStringLiteral("ar"))));
    test::savePicture(*view, QStringLiteral("panel-screen-region-right-to-left"));
}

} // namespace
} // namespace tolvi
