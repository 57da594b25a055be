/*
 * Adds the workspace selector, its menu and two hidden buttons to the shared header controls, and
 * turns their use into attributeChanged triples. Menu picks and button clicks end in the same few
 * steps: a download or save request goes out as a triple, while save as, import and export are
 * started on the selector, whose own reports the core's slot relays. One table, kMenu, both builds
 * the menu and decides what a picked entry does. Layout runs from the right edge inwards, so the
 * shared controls must be placed before the workspace ones.
 */
#include "fields/FieldHeadBase1.h"

#include "widgets/controls/ComboBoxS1M1.h"
#include "widgets/controls/ComboBoxS1M2.h"
#include "widgets/controls/ToolButtonS1M2.h"
#include "widgets/display/BatteryS1M1.h"
#include "widgets/display/MessageBoxS3M1.h"
#include "widgets/display/MessageBoxWidget3.h"
#include "widgets/display/SegmentedBlinkStrategy.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>

namespace {

// What a workspace menu entry starts after the download request, if any.
enum class Then { Nothing, Save, SaveAs, Import, Export };

// The name is the key: the constructor hands it to the menu, and a picked action is matched
// against it. The first match acts, so names must stay unique within kMenu.
struct MenuEntry {
    const char* name;
    const char* english;
    const char* chinese;
    bool separatorAfter;
    bool download;
    Then then;
};

// "&&" shows one ampersand in a menu; the trailing blank of Action3 belongs to its text.
const MenuEntry kMenu[] = {
    { "Action1", "Save workspace", "保存工作区", false, false, Then::Save },
    { "Action2", "Save && download to device", "保存工作区并下载到设备", true, true, Then::Save },
    { "Action3", "Save workspace as... ", "另存为工作区", false, false, Then::SaveAs },
    { "Action4", "Save as... && download to device", "另存为工作区并下载到设备", true, true, Then::SaveAs },
    { "Action5", "Download to device only", "仅下载到设备", true, true, Then::Nothing },
    { "Action6", "Create a new workspace from...", "从模板新建工作区", false, false, Then::Import },
    { "Action7", "Export workspace template", "导出工作区模板", false, false, Then::Export },
};

// The download choice's results: 3 save and download, 4 save as and download, 5 download only.
constexpr int kSaveAndDownload = 3;
constexpr int kSaveAsAndDownload = 4;
constexpr int kDownloadOnly = 5;

} // namespace

FieldHeadBase1::FieldHeadBase1(QWidget* parent)
    : FieldHeadCore(parent)
    , mLabelWorkspace(makeCaption("LabelWorkspace", "Workspace"))
    , mComboBoxWorkspace(new ComboBoxS1M1(this))
    , mPushButtonSave(makePictureButton("PushButtonSave", ":/Icon/WKSPSave.png"))
    , mPushButtonDownload(makePictureButton("PushButtonDownload", ":/Icon/WKSPDownload.png"))
    , mToolButtonWorkspace(new ToolButtonS1M2(this))
{
    mComboBoxWorkspace->setObjectName("Workspace");
    mBattery->setDrawStrategy(std::make_unique<SegmentedBlinkStrategy>(nullptr, 5, 0.08, 500));
    // An explicit hide outlasts the showing of the parent, so neither button appears together with
    // the header.
    mPushButtonSave->hide();
    mPushButtonDownload->hide();
    mToolButtonWorkspace->setObjectName("ToolButtonWorkspace");
    mToolButtonWorkspace->menu()->setObjectName("MenuWorkspace");
    mToolButtonWorkspace->setIcon(QIcon(":/Icon/WKSPSave.png"));
    mToolButtonWorkspace->setIconPath(":/Icon/ArrowDown.png");
    for (const MenuEntry& entry : kMenu) {
        mToolButtonWorkspace->addAction(entry.name, { { "Chinese", entry.chinese }, { "English", entry.english } });
        if (entry.separatorAfter)
            mToolButtonWorkspace->addSeparator();
    }
    connect(mComboBoxWorkspace, SIGNAL(attributeChanged(QString, QString, QString)), this,
        SLOT(in_mComboBoxAll_attributeChanged(QString, QString, QString)), Qt::UniqueConnection);
    for (QPushButton* button : { mPushButtonSave, mPushButtonDownload })
        connect(button, SIGNAL(clicked()), this, SLOT(in_mPushButtonAll_clicked()), Qt::UniqueConnection);
    connect(mToolButtonWorkspace, SIGNAL(actionChanged(QString)), this,
        SLOT(in_mToolButtonWorkspace_actionChanged(QString)), Qt::UniqueConnection);
}

void FieldHeadBase1::setWorkspaceList(const QStringList& names, const QString& current)
{
    mComboBoxWorkspace->setItems(names, current);
}

void FieldHeadBase1::setBatteryCharging(bool charging)
{
    mBattery->setCharging(charging);
}

void FieldHeadBase1::setBatteryLevel(int level)
{
    mBattery->setLevel(level);
}

void FieldHeadBase1::setFont(const QFont& font)
{
    // The layout later overwrites the point size in mFont to fit the header's height. The captions
    // take the font only then, through placeCaption.
    mFont = font;
    mComboBoxWorkspace->setFont(font);
    mComboBoxSampleRate->setFont(font);
    mComboBoxBufferSize->setFont(font);
    mBattery->setFont(font);
    mToolButtonWorkspace->setMenuFont(font);
}

void FieldHeadBase1::setLanguage(const QString& language)
{
    applyLanguage(language);
    mLabelWorkspace->setText(inLanguage(language, "Workspace", "工作区"));
    mComboBoxWorkspace->setLanguage(language);
    mToolButtonWorkspace->setLanguage(language);
    // Caption widths follow their texts, and a new language alone causes no resize, so the layout
    // is rerun by hand with an event of unchanged size. It has to come after the new texts are
    // set.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
}

void FieldHeadBase1::emitSave()
{
    // FieldHeadS1M1 finds its handler by the first two strings, compared exactly, so they must
    // stay in step with its kRows.
    emit attributeChanged("WorkspaceSave", "Clicked", "1");
}

void FieldHeadBase1::emitDownload()
{
    emit attributeChanged("WorkspaceDownload", "Clicked", "1");
}

void FieldHeadBase1::in_mPushButtonAll_clicked()
{
    if (sender() == mPushButtonSave)
        emitSave();
    else if (sender() == mPushButtonDownload)
        runDownloadChoice();
    else
        FieldHeadCore::in_mPushButtonAll_clicked();
}

void FieldHeadBase1::in_mToolButtonWorkspace_actionChanged(QString actionName)
{
    for (const MenuEntry& entry : kMenu) {
        if (actionName != entry.name)
            continue;
        // The download request goes out before the entry's other work: "Action4" runs emitDownload
        // and then saveWorkspaceAs, while "Action5" ends after the request.
        if (entry.download)
            emitDownload();
        switch (entry.then) {
        case Then::Nothing:
            break;
        case Then::Save:
            emitSave();
            break;
        case Then::SaveAs:
            mComboBoxWorkspace->saveWorkspaceAs();
            break;
        case Then::Import:
            mComboBoxWorkspace->importWorkspace();
            break;
        case Then::Export:
            mComboBoxWorkspace->exportWorkspace();
            break;
        }
        return;
    }
}

void FieldHeadBase1::runDownloadChoice()
{
    auto* choice = new MessageBoxWidget3;
    choice->setFont(mFont);
    choice->setLanguage(mLanguage);
    QPointer<FieldHeadBase1> self(this);
    const int result
        = MessageBoxS3M1::ask(choice, this, mFont, MessageBoxWidget3::shares(), &MessageBoxWidget3::answer);
    // The main window, and this header with it, may have been discarded while the box was open.
    if (!self)
        return;
    // Both combined choices keep the menu's order, download first. Results other than 3, 4 and 5
    // send nothing.
    switch (result) {
    case kSaveAndDownload:
        emitDownload();
        emitSave();
        break;
    case kSaveAsAndDownload:
        emitDownload();
        mComboBoxWorkspace->saveWorkspaceAs();
        break;
    case kDownloadOnly:
        emitDownload();
        break;
    default:
        break;
    }
}

void FieldHeadBase1::resizeEvent(QResizeEvent*)
{
    // This comes first because it refreshes mGrid, fits mFont and returns the edge that the
    // workspace controls are measured from.
    const int sampleRateCaptionLeft = placeSharedControls(50, 25);
    const int t = mGrid.t;
    const int b = int(1.3 * mGrid.c);
    // At a height of 100, t is 10, c is 80 and f is 68, so b is 104. The menu button then starts
    // 224 pixels left of the sample-rate caption, and the selector, 612 wide, starts 632 pixels
    // left of the menu button.
    const int menuLeft = sampleRateCaptionLeft - 12 * t - b;
    mToolButtonWorkspace->setGeometry(menuLeft, mGrid.scaled(10), b, mGrid.c);
    const int workspaceLeft = menuLeft - 2 * t - 9 * mGrid.f;
    mComboBoxWorkspace->setGeometry(mGrid.row(workspaceLeft, 9 * mGrid.f));
    placeCaption(mLabelWorkspace, workspaceLeft, 2 * t);
    // Repeated on every layout, since placeSharedControls has just changed the point size in
    // mFont.
    mToolButtonWorkspace->setMenuFont(mFont);
}
