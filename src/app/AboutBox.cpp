#include "AboutBox.h"

#include "ServerHosts.h"
#include "WindowLook.h"

#include "AboutPictures.h"
#include "LinkLabel.h"
#include "Shell.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace zorvik {

namespace {

const QColor kWindowColour(239, 238, 233);
const QColor kNavy(0, 0, 128);

template <typename Label>
Label* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                 const QColor& colour)
{
    auto* label = named(new Label(parent), name);
    label->setText(text);
    label->setFont(font);
    setColour(label, QPalette::WindowText, colour);
    return label;
}

// A picture that leads to a web page: the pointing hand shows that it can be clicked.
LinkLabel* makeLinkPicture(QWidget* parent, const char* name, QPoint position,
                           const QPixmap& picture, const QString& accessibleName)
{
    auto* image = new LinkLabel(parent);
    image->setObjectName(QLatin1String(name));
    image->setPixmap(picture);
    image->setAlignment(Qt::AlignCenter);
    image->setGeometry(QRect(position, picture.size()));
    image->setCursor(Qt::PointingHandCursor);
    image->setAccessibleName(accessibleName);
    return image;
}

QLabel* makeCentredLine(QWidget* parent, const char* name, int top, const QString& text)
{
    auto* label = makeLabel<QLabel>(parent, name, text, parent->font(), Qt::black);
    label->setGeometry(0, top, parent->width(), 16);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Über..."));
    setFixedSize(249, 393);
    setBackground(this, kWindowColour);
    setColour(this, QPalette::WindowText, Qt::black);
    setFont(pixelFont(11));

    createControls();

    connect(Image1, &LinkLabel::clicked, this, &AboutBox::Label5Click);
    connect(Label5, &LinkLabel::clicked, this, &AboutBox::Label5Click);
    connect(ImageD, &LinkLabel::clicked, this, &AboutBox::Label4Click);
    connect(ImageE, &LinkLabel::clicked, this, &AboutBox::Label4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &AboutBox::accept);
}

void AboutBox::createControls()
{
    Image1 = makeLinkPicture(this, "Image1", {25, 16}, productLogo(),
                             QStringLiteral("Webseite ") + update::websiteHost());

    Label1 = makeLabel<QLabel>(this, "Label1", QStringLiteral("Steuer-/Quintaro 2021"),
                               pixelFont(16), kNavy);
    Label1->setGeometry(0, 87, 249, 18);
    Label1->setAlignment(Qt::AlignCenter);

    LabelRelease = makeLabel<QLabel>(this, "LabelRelease", QStringLiteral("Version"), pixelFont(12),
                                     Qt::black);
    LabelRelease->move(66, 118);
    LabelRelease->adjustSize();
    LabelVersion =
        makeLabel<QLabel>(this, "LabelVersion", QStringLiteral("RelNo"), pixelFont(12), Qt::black);
    LabelVersion->move(114, 118);
    LabelVersion->adjustSize();

    Label2 = makeCentredLine(this, "Label2", 142, QStringLiteral("Kfz-Steuer- und CO2-Rechner"));
    Label3 = makeCentredLine(this, "Label3", 160,
                             QStringLiteral("© 2026 zorvik-Entwickler · Lizenz: GPL 3+"));
    Label3->setToolTip(QStringLiteral(
        "Freie Software unter der GNU General Public License, Version 3 oder später"));
    Label6 = makeCentredLine(this, "Label6", 176, QStringLiteral("Alle Rechte vorbehalten"));

    QFont linkFont = pixelFont(12);
    linkFont.setUnderline(true);
    Label5 = makeLabel<LinkLabel>(this, "Label5", update::websiteHost(), linkFont, Qt::blue);
    Label5->setGeometry(8, 198, 233, 15);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setCursor(Qt::PointingHandCursor);

    Label8 = makeLabel<QLabel>(
        this, "Label8",
        QStringLiteral("Mit jeder Spende unterstützen Sie zukünftige Entwicklungen"), pixelFont(12),
        Qt::black);
    Label8->setGeometry(18, 222, 209, 39);
    Label8->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label8->setWordWrap(true);

    ImageD =
        makeLinkPicture(this, "ImageD", {67, 263}, donationButton(), QStringLiteral("Spenden"));
    ImageE = makeLinkPicture(this, "ImageE", {40, 263}, largeDonationButton(),
                             QStringLiteral("Jetzt spenden"));

    BitBtn1 = new QPushButton(QIcon(okGlyph(16)), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(25, 329, 195, 30);
    BitBtn1->setDefault(true);
    // The box opens on OK, so that Enter closes it; Tab then reaches the links.
    BitBtn1->setFocus();
}

void AboutBox::FormShow()
{
    ImageE->hide();
    ImageD->show();
    // The version has been set anew since the last showing and may be longer or shorter.
    LabelVersion->adjustSize();
}

void AboutBox::Label5Click()
{
    OpenUrl(update::websiteAddress());
}

void AboutBox::Label4Click()
{
    OpenUrl(update::websiteAddress(u"/spenden.html"));
}

void AboutBox::OpenUrl(const QUrl& url)
{
    // A link that cannot be opened does nothing visible.
    Shell::openUrl(url);
}

void AboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void AboutBox::mouseReleaseEvent(QMouseEvent* event)
{
    QDialog::mouseReleaseEvent(event);
    // A click on the free background leads to the web site, like the logo and the address.
    const QPoint position = event->position().toPoint();
    if (event->button() == Qt::LeftButton && rect().contains(position) && !childAt(position))
        Label5Click();
}

} // namespace zorvik
