#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The mix model of a mixer band: which mix is current, the mixes in display
// order, and per mix its stored solo count and the display names of the
// strips it shows. The band owns one and hands its members to every mixer
// strip (MixerBase::setMixModel), so the strips always read the band's
// current values.
struct MixModel
{
    // The mix on screen, such as "MixA"; every per-mix key and crosspoint
    // attribute of a strip begins with it.
    QString currentMix;
    // The mixes in display order.
    QStringList mixes;
    // Solos on in each mix, as the band last loaded them.
    QHash<QString, int> soloCounts;
    // The display names shown in each mix as one text: "|IN|AUX|".
    QHash<QString, QString> shownStrips;
    // Solos on in the current mix; the strips' Solo counter.
    int soloCount = 0;

    // "|" and each name followed by "|"; a single "|" for no names.
    static QString shownText(const QStringList& names);
    // Whole-name membership: "IN" is not shown by "|OTG IN|".
    static bool shows(const QString& shownText, const QString& name);
    // A side is muted in a mix by the mix's solo mode (its SOLO off while the
    // mix has solos) or, without solos there, by its own MUTE.
    static bool sideMuted(int mixSoloCount, bool solo, bool mute) { return mixSoloCount != 0 ? !solo : mute; }
};
