/*
 * Builds a column that creates its own three compact inputs, names them, registers them as
 * workspace observers and adds them to the band.
 */
#include "fields/FieldOriginBase2.h"

#include "app/WorkspaceSubject.h"
#include "strips/compact/InputS2M1.h"
#include "strips/compact/InputS2M2.h"

const QString FieldOriginBase2::MicName = QStringLiteral("InputColumn_Mic1");
const QString FieldOriginBase2::SecondMicName = QStringLiteral("InputColumn_Mic2");
const QString FieldOriginBase2::AuxName = QStringLiteral("InputColumn_Aux");

// The base class is constructed before the members, so rowWidget() can already serve as the
// strips' parent.
FieldOriginBase2::FieldOriginBase2(QWidget* parent)
    : StripBandCore(parent, Form::Column, BandStripOps::of<OriginBase>(&OriginBase::setStripEnabled))
    , mMic(new InputS2M1(rowWidget(), QString()))
    , mSecondMic(new InputS2M1(rowWidget(), QString()))
    , mAux(new InputS2M2(rowWidget(), QString()))
{
    mSecondMic->hideMicType();
    // Made without names, the three would share one workspace group.
    mMic->setName(MicName);
    mSecondMic->setName(SecondMicName);
    mAux->setName(AuxName);
    // The casts give the list one element type, and the loop runs after naming so that each strip
    // is registered under its own name.
    for (CompactInputStrip* strip : { static_cast<CompactInputStrip*>(mMic), static_cast<CompactInputStrip*>(mSecondMic),
                                      static_cast<CompactInputStrip*>(mAux) }) {
        WorkspaceSubject::instance().addObserver(strip);
        addOwnStrip(strip);
    }
}
