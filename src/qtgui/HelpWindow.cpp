#include "qtgui/HelpWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include "qtgui/HelpPlacement.h"
#include "qtgui/HelpTopics.h"

namespace qtgui {
namespace {

// The help window's size as it opens, unless a smaller one leaves its owner's buttons clear.
const QSize OpeningSize(640, 520);

// Serves the help pages by name, so links between them work without files on disk.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::HtmlResource)
            return helpPageHtml(name.fileName());
        return QTextBrowser::loadResource(type, name);
    }
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new HelpBrowser(this)), search_(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Quillbook Help"));
    resize(OpeningSize);

    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    auto* forward = new QPushButton(QStringLiteral("&Forward"), this);
    auto* searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    searchLabel->setBuddy(search_);
    back->setEnabled(false);
    forward->setEnabled(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(contents);
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addStretch();
    bar->addWidget(searchLabel);
    bar->addWidget(search_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_);

    connect(contents, &QPushButton::clicked, this, [this] { browser_->setSource(QUrl(QStringLiteral("contents.html"))); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(search_, &QLineEdit::returnPressed, this, &HelpWindow::searchNext);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void HelpWindow::open(const HelpRequest& request)
{
    browser_->setSource(QUrl(request.source));
    // Opened beside the window it serves, clear of that window's buttons; once open it stays where
    // the user has it.
    if (!isVisible())
        if (const QWidget* owner = QApplication::activeWindow(); owner && owner != this)
            placeBeside(*owner);
    show();
    raise();
    activateWindow();
    if (request.search)
        search_->setFocus();
}

void HelpWindow::placeBeside(const QWidget& owner)
{
    const QScreen* screen = owner.screen();
    if (!screen)
        return;
    // The help window's frame will be as the owner's is: none on a bare display.
    const QWindow* ownerWindow = owner.windowHandle();
    const QMargins frame = ownerWindow ? ownerWindow->frameMargins() : QMargins();
    const QRect placed =
        placeClearOf(OpeningSize.grownBy(frame), screen->geometry(), owner.frameGeometry(), buttonsOf(owner));
    resize(placed.size().shrunkBy(frame));
    move(placed.topLeft());
}

QString HelpWindow::currentSource() const
{
    return browser_->source().toString();
}

// The next place on this page, or else the next page that holds the words.
void HelpWindow::searchNext()
{
    const QString words = search_->text().trimmed();
    if (words.isEmpty() || browser_->find(words))
        return;
    const QString page = nextPageContaining(words, browser_->source().fileName());
    if (page.isEmpty())
        return;
    browser_->setSource(QUrl(page));
    browser_->moveCursor(QTextCursor::Start);
    browser_->find(words);
}

} // namespace qtgui
