/*
 * Joins the noise reduction dial and its type buttons to the store and to the owner's signal, with
 * a separate level for each type. A user's choice of type goes through the base class, while
 * setNoiseReductionType and setNoiseReduction take over a state without emitting the owner's
 * signal. Each type that sends has its own last-sent level, which sendValues checks so that an
 * unchanged level is not repeated. The dial's range bounds what is read from the store and what is
 * taken from a report.
 */
#include "effects/NoiseReductionSection.h"

#include "app/WorkspaceNumber.h"
#include "app/WorkspaceObserver.h"
#include "device/ReportRange.h"
#include "effects/EffectBase.h"
#include "effects/EffectTypeFrame.h"
#include "strips/StripGroupFit.h"
#include "widgets/controls/DialS1M5.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>

#include <algorithm>

namespace {

const QString kBypass = QStringLiteral("Bypass");
const QString kTypeKey = QStringLiteral("NoiseReductionType");
const QString kNC1 = QStringLiteral("NC1");
const QString kNC2 = QStringLiteral("NC2");
const QString kNC3 = QStringLiteral("NC3");
constexpr int kTypePictures = 5;
constexpr int kBypassPictures = 3;

template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// appendDefaults is passed as a plain function because the base constructor calls it before this
// class's members exist.
NoiseReductionSection::NoiseReductionSection(QWidget* parent, EffectBase& owner, WorkspaceObserver& store,
                                             const Rules& rules)
    : EffectTypeSection(owner, store, kTypeKey, { kBypass, kNC1, kNC2, kNC3 }, &NoiseReductionSection::appendDefaults,
                        kNC1)
    , title(named(new QLineEdit(parent), "lineEditNoiseReduction"))
    , dial(named(new DialS1M5(parent), "dialNoiseReduction"))
    , caption(named(new QLabel(parent), "labelNoiseClass"))
    , typeFrame(named(new QWidget(parent), "ncWidget"))
    , buttonNC1(named(new QPushButton(typeFrame), "pushButtonNC1"))
    , buttonNC2(named(new QPushButton(typeFrame), "pushButtonNC2"))
    , bypassFrame(named(new QWidget(parent), "ncBypassWidget"))
    , buttonBypass(named(new QPushButton(bypassFrame), "pushButtonBypassNoise"))
    , mRules(rules)
{
    title->setAlignment(Qt::AlignCenter);
    title->setEnabled(false);
    caption->setAlignment(Qt::AlignCenter);
    // getLevel and setNoiseReduction read their bounds back from the dial, so a change here also
    // changes which stored levels count as valid.
    dial->setRange(1, 70);
    buttonBypass->setCheckable(true);
    EffectTypeFrame::build(typeFrame, QStringLiteral("gridLayout"), kTypePictures, { buttonNC1, buttonNC2 });
    EffectTypeFrame::build(bypassFrame, QStringLiteral("gridLayout_2"), kBypassPictures, { buttonBypass });
    QObject::connect(buttonNC1, &QPushButton::clicked, &owner, [this] { choose(kNC1); });
    QObject::connect(buttonNC2, &QPushButton::clicked, &owner, [this] { choose(kNC2); });
    connectBypass(buttonBypass);
}

QString NoiseReductionSection::getLevelKey(const QString& type) const
{
    // NC1 gives "NoiseReductionNC1". An empty result means that the type has no level, and callers
    // must test for it before they store.
    if (type == kNC1 || type == kNC2 || type == kBypass || (mRules.nc3HasLevel && type == kNC3))
        return QStringLiteral("NoiseReduction") + type;
    return QString();
}

// A stored level outside the dial's range gives the dial's default.
int NoiseReductionSection::getLevel(const QString& type) const
{
    const QString key = getLevelKey(type);
    if (key.isEmpty())
        return 0;
    return int(WorkspaceNumber::read(mStore, key, double(dial->minimum()), double(dial->maximum()),
                                     double(dial->getDefault())));
}

// NC3 keeps a level on the Live page but never sends one.
LastSent<int>* NoiseReductionSection::sentLevelOf(const QString& type)
{
    if (type == kNC1)
        return &mSentNC1;
    if (type == kNC2)
        return &mSentNC2;
    if (type == kBypass)
        return &mSentBypass;
    return nullptr;
}

// Copies the last type's level to the Bypass key: with NC2 at 30, "NoiseReductionBypass" becomes
// 30. It is also marked as sent, since the level itself does not change with the switch to Bypass.
void NoiseReductionSection::keepForBypass()
{
    const int level = getLevel(mLastType);
    mSentBypass.set(level);
    mStore.saveValue(getLevelKey(kBypass), level);
}

void NoiseReductionSection::sendValues()
{
    LastSent<int>* sent = sentLevelOf(mCurrentType);
    // The null test comes first, as a type without a sent level has nothing to report; take then
    // decides whether the level is new.
    if (sent && sent->take(getLevel(mCurrentType)))
        emit mOwner.attributeChanged(mOwner.objectName(), QStringLiteral("NoiseReduction"),
                                     QString::number(sent->value()));
}

void NoiseReductionSection::storeLevel(float value)
{
    // The level goes to the current type's key and nothing is sent here; sending is left to a
    // later apply.
    const QString key = getLevelKey(mCurrentType);
    if (!key.isEmpty())
        mStore.saveValue(key, value);
}

void NoiseReductionSection::setNoiseReductionType(const QString& type, bool showLevel)
{
    // Bypass never becomes the last type, so leaving Bypass can return to the type before it. The
    // last type is empty until resetTypes or a first choice sets it, and then there is no level to
    // keep.
    if (type != kBypass)
        mLastType = type;
    else if (!mLastType.isEmpty())
        keepForBypass();
    mCurrentType = type;
    const int level = getLevel(mCurrentType);
    mBypass->setChecked(mCurrentType == kBypass);
    // The level counts as sent from here on, so taking over a type does not make sendValues repeat
    // its level.
    if (LastSent<int>* sent = sentLevelOf(mCurrentType))
        sent->set(level);
    mStore.saveValue(kTypeKey, mCurrentType);
    updateControls(mCurrentType, showLevel);
    updateImages(mCurrentType);
}

// A device report: shown and stored within the dial's range; the level sent
// last becomes the device's, with the shown one standing for it.
void NoiseReductionSection::setNoiseReduction(int level)
{
    const int shown = ReportRange::clamp(level, int(dial->minimum()), int(dial->maximum()),
                                         "NoiseReductionSection::setNoiseReduction");
    const QString key = getLevelKey(mCurrentType);
    if (!key.isEmpty())
        mStore.saveValue(key, shown);
    // For a report of 80 the dial and the store get 70, while the 80 is recorded beside it as the
    // device's own level.
    if (LastSent<int>* sent = sentLevelOf(mCurrentType))
        sent->setReported(level, shown);
    dial->setValue(float(shown));
}

void NoiseReductionSection::updateControls(const QString& type, bool showLevel)
{
    dial->setEnabled(type != kBypass);
    // Without showBypassLevel the dial keeps the level of the type before Bypass, merely disabled.
    if (showLevel && (type != kBypass || mRules.showBypassLevel))
        dial->setValue(float(getLevel(type)));
}

void NoiseReductionSection::updateImages(const QString& type)
{
    EffectTypeFrame::showPicture(bypassFrame, kBypassPictures, type == kBypass ? 1 : 0);
    // Bit 0 lights NC1 and bit 1 NC2. Bypass gives 0, the picture with neither lit, and NC3 gives
    // -1, which shows no picture.
    const int mask = type == kNC1 ? 1 : type == kNC2 ? 2 : type == kBypass ? 0 : -1;
    EffectTypeFrame::showPicture(typeFrame, kTypePictures, mask);
}

void NoiseReductionSection::resetForLoad()
{
    resetTypes();
    mSentNC1.reset();
    mSentNC2.reset();
    mSentBypass.reset();
}

// The type's value here is also what storedType falls back to, so it must be one of the types
// given to the constructor.
void NoiseReductionSection::appendDefaults(StripLoad::Defaults& defaults)
{
    defaults.append({ QStringLiteral("NoiseReductionNC1"), 15 });
    defaults.append({ QStringLiteral("NoiseReductionNC2"), 30 });
    defaults.append({ QStringLiteral("NoiseReductionBypass"), 1 });
    defaults.append({ kTypeKey, kBypass });
}

void NoiseReductionSection::restore(const QString& type)
{
    setNoiseReductionType(type, true);
    // Needed for a stored Bypass: after resetForLoad the last type is NC1, so with new defaults
    // the Bypass level goes from 1 to 15 and the disabled dial shows 15, whatever showBypassLevel
    // says.
    dial->setValue(float(getLevel(mLastType)));
}

bool NoiseReductionSection::setLanguage(const QString& language)
{
    if (language == QStringLiteral("English")) {
        title->setText(QStringLiteral("Noise Reduction"));
        caption->setText(QStringLiteral("Level"));
    } else if (language == QStringLiteral("Chinese")) {
        title->setText(QStringLiteral("降噪"));
        caption->setText(QStringLiteral("降噪量"));
    } else {
        // An unknown language leaves both texts as they were.
        return false;
    }
    return true;
}

void NoiseReductionSection::place(const QSize& size, double captionHeight, const QFont& dialFont)
{
    const int w = size.width();
    const int h = size.height();
    title->setGeometry(0, 0, w, int(h * 0.08));
    const int side = int(h * 0.19);
    dial->setGeometry(int((w - h * 0.19) * 0.5), int(h * 0.12), side, side);
    dial->setFont(dialFont);
    // The dial's box reaches 1 % of the height past the caption's top.
    const int captionTop = std::max(int(h * 0.3), dial->geometry().bottom() + 1);
    // For a size of 200 by 400 the dial spans 48 to 123, so the caption starts at 124 instead of
    // its share of 120.
    caption->setGeometry(int(w * 0.25), captionTop, int(w * 0.5), int(h * captionHeight));
    const int frame = int(side * 1.2);
    typeFrame->setGeometry((w - frame) / 2, int(h * 0.45), frame, side);
    // At its shares the frame would end 1.3 % of the height below the module.
    bypassFrame->setGeometry(StripGroupFit::rect((w - frame) / 2, int(h * 0.88), frame, 60, 35, h));
}
