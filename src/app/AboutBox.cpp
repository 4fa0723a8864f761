#include "AboutBox.h"

#include "ServerHosts.h"
#include "WindowLook.h"

#include "AboutPictures.h"
#include "LinkLabel.h"
#include "WebBrowser.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace zorvik {

namespace {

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
    auto* label = makeLabel(parent, name, text, {0, top}, parent->font());
    label->resize(parent->width(), 16);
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
    setBackground(this, kDialogColour);
    setColour(this, QPalette::WindowText, Qt::black);
    setFont(pixelFont(11));

    createControls();

    connect(logoLink, &LinkLabel::clicked, this, &AboutBox::openWebsite);
    connect(websiteLink, &LinkLabel::clicked, this, &AboutBox::openWebsite);
    connect(donationLink, &LinkLabel::clicked, this, &AboutBox::openDonationPage);
    connect(largeDonationLink, &LinkLabel::clicked, this, &AboutBox::openDonationPage);
    connect(okButton, &QPushButton::clicked, this, &AboutBox::accept);
}

void AboutBox::createControls()
{
    logoLink = makeLinkPicture(this, "Image1", {25, 16}, productLogo(),
                               QStringLiteral("Webseite ") + update::websiteHost());

    productTitle = makeLabel(this, "Label1", QStringLiteral("Steuer-/Quintaro 2021"), {0, 87},
                             pixelFont(16), kNavy);
    productTitle->resize(249, 18);
    productTitle->setAlignment(Qt::AlignCenter);

    versionCaption =
        makeLabel(this, "LabelRelease", QStringLiteral("Version"), {66, 118}, pixelFont(12));
    version = makeLabel(this, "LabelVersion", QStringLiteral("RelNo"), {114, 118}, pixelFont(12));

    description =
        makeCentredLine(this, "Label2", 142, QStringLiteral("Kfz-Steuer- und CO2-Rechner"));
    copyright = makeCentredLine(this, "Label3", 160,
                                QStringLiteral("© 2026 zorvik-Entwickler · Lizenz: GPL 3+"));
    copyright->setToolTip(QStringLiteral(
        "Freie Software unter der GNU General Public License, Version 3 oder später"));
    rightsNotice = makeCentredLine(this, "Label6", 176, QStringLiteral("Alle Rechte vorbehalten"));

    QFont linkFont = pixelFont(12);
    linkFont.setUnderline(true);
    websiteLink =
        makeLabel<LinkLabel>(this, "Label5", update::websiteHost(), {8, 198}, linkFont, Qt::blue);
    websiteLink->resize(233, 15);
    websiteLink->setAlignment(Qt::AlignCenter);
    websiteLink->setCursor(Qt::PointingHandCursor);

    donationAppeal =
        makeLabel(this, "Label8",
                  QStringLiteral("Mit jeder Spende unterstützen Sie zukünftige Entwicklungen"),
                  {18, 222}, pixelFont(12));
    donationAppeal->resize(209, 39);
    donationAppeal->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    donationAppeal->setWordWrap(true);

    donationLink =
        makeLinkPicture(this, "ImageD", {67, 263}, donationButton(), QStringLiteral("Spenden"));
    largeDonationLink = makeLinkPicture(this, "ImageE", {40, 263}, largeDonationButton(),
                                        QStringLiteral("Jetzt spenden"));

    okButton = new QPushButton(QIcon(okGlyph(16)), QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("BitBtn1"));
    okButton->setGeometry(25, 329, 195, 30);
    okButton->setDefault(true);
    // The box opens on OK, so that Enter closes it; Tab then reaches the links.
    okButton->setFocus();
}

void AboutBox::setVersion(const QString& programVersion)
{
    version->setText(programVersion);
}

void AboutBox::prepareForShow()
{
    largeDonationLink->hide();
    donationLink->show();
    // The version has been set anew since the last showing and may be longer or shorter.
    version->adjustSize();
}

void AboutBox::openWebsite()
{
    openInWebBrowser(update::websiteAddress());
}

void AboutBox::openDonationPage()
{
    openInWebBrowser(update::websiteAddress(u"/spenden.html"));
}

void AboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        prepareForShow();
}

void AboutBox::mouseReleaseEvent(QMouseEvent* event)
{
    QDialog::mouseReleaseEvent(event);
    // A click on the free background leads to the web site, like the logo and the address.
    const QPoint position = event->position().toPoint();
    if (event->button() == Qt::LeftButton && rect().contains(position) && !childAt(position))
        openWebsite();
}

} // namespace zorvik
