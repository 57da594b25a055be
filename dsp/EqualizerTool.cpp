/*
 * Computes the frequency response curves of a parametric equalizer on a fixed logarithmic grid and
 * reads and writes curves and band settings as text files. Band settings become second-order
 * analog coefficients, these become one level curve per band, and the band curves plus the preamp
 * add up to the combined curve. The filtered curves are derived from the combined, source and
 * target curves, so they are updated last. Curves are indexed in step with the grid, which is
 * built once in the constructor. Imports parse and check their data in local variables before the
 * tool's state changes.
 */
#include "dsp/EqualizerTool.h"

#include "dsp/CubicSpline.h"

#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kTwoPi = 6.283185307179586;
// The position of a word is the type number that designBand switches on, and isDesignable takes
// the list's length as the limit, so both must change together with this list.
const QStringList kTypeWords = { "PK", "LP", "HP", "LSC", "HSC" };
// In the order of EqualizerTool::namedCurves; the first six lie on the grid from the start.
const QStringList kCurveNames = { "Target", "TargetRaw", "TargetCompensated", "Source", "SourceRaw",
    "SourceCompensated", "Combined", "FilteredRaw", "FilteredRawAlignment", "FilteredCompensated",
    "FilteredCompensatedAlignment" };
constexpr std::size_t kCurvesOnTheGrid = 6;

QString shortNumber(double value)
{
    // Six significant digits, without trailing zeros: 1000.0 gives 1000 and 0.7071068 gives
    // 0.707107.
    return QString::number(value, 'g', 6);
}

// Replaces the file as a whole, so a failed write leaves the old one intact.
bool writeLines(const QString& path, const QStringList& lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    for (const QString& line : lines)
        stream << line << '\n';
    // The stream buffers its text, so it is flushed before the status is read and before commit
    // puts the new file in place of the old one.
    stream.flush();
    return stream.status() == QTextStream::Ok && file.commit();
}

// Looks at the levels only; an empty curve counts as finite.
bool isFiniteCurve(const EqualizerTool::Curve& curve)
{
    return std::all_of(curve.begin(), curve.end(), [](const QPointF& p) { return std::isfinite(p.y()); });
}

double magnitudeDb(std::complex<double> h)
{
    return 20.0 * std::log10(std::hypot(h.real(), h.imag()));
}

// The level of one band at s = jw, from the real and imaginary parts of
// numerator and denominator (coefficients of s^2, s and 1). Where the squares
// leave the normal range of a double, the complex quotient is taken instead.
inline double levelAt(const double* n, const double* d, double w, double w2)
{
    // With s = jw, s^2 is -w^2, so the s^2 and constant terms form the real part and the s term
    // the imaginary part.
    const double nRe = n[2] - n[0] * w2;
    const double nIm = n[1] * w;
    const double dRe = d[2] - d[0] * w2;
    const double dIm = d[1] * w;
    const double numerator = nRe * nRe + nIm * nIm;
    const double denominator = dRe * dRe + dIm * dIm;
    const double ratio = numerator / denominator;
    // The ratio is one of squared magnitudes, so 10 * log10 gives the level without a square root.
    // A peak band with 6 dB gain has a ratio of about 3.98 at its centre, hence 6 dB. A zero
    // numerator is not normal and takes the other path.
    if (std::isnormal(numerator) && std::isnormal(denominator) && std::isnormal(ratio))
        return 10.0 * std::log10(ratio);
    return magnitudeDb(std::complex<double>(nRe, nIm) / std::complex<double>(dRe, dIm));
}

QString filterLine(const EqualizerTool::FilterParameter& band)
{
    // Without a known type the word and its space are left out; the line then has one field fewer
    // than the twelve readBandRecords asks for, and an import skips it.
    const QString typeWord = band.type >= 0 && band.type < kTypeWords.size() ? kTypeWords.at(band.type) + ' ' : QString();
    return "Filter " + band.name + ": " + (band.enabled ? "ON " : "OFF ") + typeWord + "Fc " + shortNumber(band.fc)
        + " Hz " + "Gain " + shortNumber(band.gain) + " dB " + "Q " + shortNumber(band.q);
}

} // namespace

EqualizerTool::EqualizerTool(unsigned fmin, unsigned fmax, unsigned count, bool debug)
    : mFmin(fmin)
    , mFmax(fmax)
{
    buildGrid(fmin, fmax, count);
    if (debug)
        qWarning() << "EqualizerTool::EqualizerTool //SampleCount Request[" << count << "] Actual[" << mGrid.size() << "]";

    const auto curves = namedCurves();
    for (std::size_t k = 0; k < curves.size(); ++k) {
        Curve& curve = *curves[k];
        // Gives each curve the length of the grid. The curves after the first six keep fmin as
        // their x until placeOnGrid notices the mismatch at the last point and writes the real
        // frequencies.
        curve.fill(QPointF(fmin, 0.0), mGrid.size());
        if (k < kCurvesOnTheGrid) {
            for (int i = 0; i < mGrid.size(); ++i)
                curve[i].setX(mGrid.at(i));
        }
    }
}

// Must keep the order of kCurveNames, since curveByName uses the index of a name there as an index
// here, and the constructor relies on the first six.
std::array<EqualizerTool::Curve*, 11> EqualizerTool::namedCurves()
{
    return { &mTarget, &mTargetRaw, &mTargetCompensated, &mSource, &mSourceRaw, &mSourceCompensated, &mCombined,
        &mFilteredRaw, &mFilteredRawAlignment, &mFilteredCompensated, &mFilteredCompensatedAlignment };
}

void EqualizerTool::buildGrid(unsigned fmin, unsigned fmax, unsigned count)
{
    // The truncated frequencies must fit an int, and the logarithm needs a
    // ratio of at least 1.
    if (fmin == 0 || count == 0 || fmax < fmin || fmax > unsigned(std::numeric_limits<int>::max())) {
        qWarning() << "EqualizerTool::EqualizerTool //no frequency grid for fmin" << fmin << "fmax" << fmax
                   << "count" << count;
        return;
    }
    const double d = std::log(double(fmax / fmin)) / count;
    int previous = 0;
    for (unsigned i = 0; i < count; ++i) {
        const int f = int(std::exp(d * i) * fmin);
        // Low frequencies lie closer than 1 Hz and truncate to the same integer. With 20 to 20000
        // Hz and a count of 500, steps 0 to 3 all give 20 and step 4 gives 21. Dropping the
        // repeats keeps the grid strictly increasing but can make it shorter than count.
        if (f != previous)
            mGrid.append(f);
        previous = f;
    }
    // The terms of s = jw that every band needs at every grid point.
    for (int f : std::as_const(mGrid)) {
        const double w = kTwoPi * f;
        mOmega.push_back(w);
        mOmegaSquared.push_back(w * w);
    }
}

void EqualizerTool::setLanguage(const QString& language)
{
    mLanguage = language;
}

// A whole new list of bands: the curves of the bands that stay keep their
// storage and are overwritten, so a recompute allocates nothing.
void EqualizerTool::resetBands(const QList<FilterParameter>& bands)
{
    mBands.clear();
    mBandNames.clear();
    mCoefficients.clear();
    for (auto curve = mBandCurves.begin(); curve != mBandCurves.end();) {
        const bool stays = std::any_of(
            bands.begin(), bands.end(), [&curve](const FilterParameter& band) { return band.name == curve.key(); });
        // Erasing yields the following entry, so the iterator moves on in both cases and the loop
        // header does not advance it.
        curve = stays ? std::next(curve) : mBandCurves.erase(curve);
    }
}

// Says whether designBand can work with the values: it divides by q, and a centre frequency has to
// be positive. The enabled flag plays no part here.
bool EqualizerTool::isDesignable(const FilterParameter& band)
{
    return band.type >= 0 && band.type < kTypeWords.size() && std::isfinite(band.fc) && std::isfinite(band.gain)
        && std::isfinite(band.q) && band.fc > 0.0 && band.q > 0.0;
}

EqualizerTool::BandCoefficients EqualizerTool::usableDesign(const FilterParameter& band) const
{
    if (band.enabled && isDesignable(band))
        return designBand(band.type, band.fc, band.gain, band.q);
    if (band.enabled)
        qWarning() << "EqualizerTool::setBandData //band" << band.name << "has unusable values and stays flat";
    // A peak band with 0 dB gain has equal numerator and denominator, so its level is 0 dB at each
    // frequency and it adds nothing to the sum. Disabled bands come here too, without a warning.
    return designBand(0, mFmin, 0.0, 0.707);
}

namespace {

bool isSameBand(const EqualizerTool::FilterParameter& first, const EqualizerTool::FilterParameter& second)
{
    // A NaN is unequal to itself, so a band holding one never counts as already shown and goes
    // through the design check again.
    return first.name == second.name && first.enabled == second.enabled && first.type == second.type
        && first.fc == second.fc && first.gain == second.gain && first.q == second.q;
}

} // namespace

// True when the curves already show these bands (a whole list: these bands
// only, in this order) with the preamp now set: every workspace load hands
// the same bands over again.
bool EqualizerTool::showsAlready(const QList<FilterParameter>& bands) const
{
    // An empty list is not taken as shown, so it still recomputes the sums. The negated comparison
    // also treats a NaN in mCombinedPreamp as a difference.
    if (bands.isEmpty() || !(mCombinedPreamp == mPreamp))
        return false;
    // A list of one is an update of that band, so the other bands are not compared.
    if (bands.size() > 1 && mBandNames.size() != bands.size())
        return false;
    for (qsizetype index = 0; index < bands.size(); ++index) {
        const FilterParameter& band = bands.at(index);
        if (bands.size() > 1 && mBandNames.at(index) != band.name)
            return false;
        const auto shown = mBands.constFind(band.name);
        if (shown == mBands.constEnd() || !isSameBand(*shown, band))
            return false;
    }
    return true;
}

// Takes either a whole new set (two or more bands, replacing the old ones) or a single band, which
// is added or updated while the others stay. An empty list only refreshes the sums. Band curves
// are computed first, then the combined curve, then the filtered ones, since each stage reads the
// one before.
void EqualizerTool::setBandData(const QList<FilterParameter>& bands, double sampleRate)
{
    Q_UNUSED(sampleRate) // the analog designs do not depend on it
    if (showsAlready(bands))
        return;
    if (bands.size() > 1)
        resetBands(bands);
    for (const FilterParameter& band : bands) {
        // Keeps the values as given even if the band ends up flat, so showsAlready recognises the
        // same list later and an export writes what was set.
        mBands.insert(band.name, band);
        if (!mBandNames.contains(band.name))
            mBandNames.append(band.name);
        if (!mBandCurves.contains(band.name))
            mBandCurves.insert(band.name, Curve());
        mCoefficients.insert(band.name, usableDesign(band));
        updateBandCurve(band.name);
        // Usable single values can still overflow together in the design. One infinite or NaN
        // level would spread to the combined and filtered curves, so the band is redone as flat.
        if (!isFiniteCurve(mBandCurves.value(band.name))) {
            qWarning() << "EqualizerTool::setBandData //band" << band.name << "gives no finite response and stays flat";
            mCoefficients.insert(band.name, designBand(0, mFmin, 0.0, 0.707));
            updateBandCurve(band.name);
        }
    }
    updateCombinedCurve();
    updateFilteredCurves();
}

void EqualizerTool::setPreamp(double preamp)
{
    // The preamp is added at each grid point, so a NaN here would wipe out the whole combined
    // curve.
    if (!std::isfinite(preamp)) {
        qWarning() << "EqualizerTool::setPreamp //refused a preamp that is not finite";
        return;
    }
    mPreamp = preamp;
    updateCombinedCurve();
    updateFilteredCurves();
}

EqualizerTool::Curve* EqualizerTool::curveByName(const QString& name)
{
    // The fixed names are looked up first, so a band that shares one of them cannot be reached by
    // its name here.
    const qsizetype index = kCurveNames.indexOf(name);
    if (index >= 0)
        return namedCurves()[std::size_t(index)];
    const auto band = mBandCurves.find(name);
    return band == mBandCurves.end() ? nullptr : &band.value();
}

// Gives null for an unknown name. The pointer leads into the tool's own storage: later updates
// show through it, and for a band it becomes invalid once resetBands erases that curve.
const EqualizerTool::Curve* EqualizerTool::getCurve(const QString& name) const
{
    return const_cast<EqualizerTool*>(this)->curveByName(name);
}

// Gives the s^2, s and constant coefficients of the analog filter. Since a is the square root of
// the linear gain, putting a above and 1 / a below yields the full gain: for 6 dB, a is about
// 1.413, and the peak at fc is a * a, about 1.995, which is 6 dB again.
EqualizerTool::BandCoefficients EqualizerTool::designBand(int type, double fc, double gain, double q)
{
    const double w = kTwoPi * fc;
    const double w2 = std::pow(w, 2);
    const double a = std::sqrt(std::pow(10.0, gain / 20.0));
    const double sqrtA = std::sqrt(a);
    switch (type) {
    case 0:
        return { { 1.0, a * w / q, w2 }, { 1.0, w / (a * q), w2 } };
    case 1:
        return { { 0.0, 0.0, w2 }, { 1.0, w / q, w2 } };
    case 2:
        return { { 1.0, 0.0, 0.0 }, { 1.0, w / q, w2 } };
    case 3:
        return { { 1.0, sqrtA * w / q, a * w2 }, { 1.0, w / (sqrtA * q), w2 / a } };
    case 4:
        return { { a, sqrtA * w / q, w2 }, { 1.0 / a, w / (sqrtA * q), w2 } };
    // A zero numerator means no output at all. usableDesign does not get here, because
    // isDesignable refuses other types.
    default:
        return { { 0.0, 0.0, 0.0 }, { 1.0, 1.0, 1.0 } };
    }
}

void EqualizerTool::updateBandCurve(const QString& name)
{
    const auto coefficients = mCoefficients.constFind(name);
    const auto curve = mBandCurves.find(name);
    // Both entries must exist before the call; setBandData inserts the curve and the coefficients
    // first.
    if (coefficients == mCoefficients.constEnd() || curve == mBandCurves.end())
        return;
    // Comes before the data pointer is taken below, because resizing can move the points.
    placeOnGrid(*curve);
    // One pass with the coefficients at hand: the grid has hundreds of
    // points, and every dial step recomputes a band.
    const double* numerator = coefficients->numerator.constData();
    const double* denominator = coefficients->denominator.constData();
    QPointF* points = curve->data();
    for (int i = 0; i < mGrid.size(); ++i)
        points[i].setY(levelAt(numerator, denominator, mOmega[std::size_t(i)], mOmegaSquared[std::size_t(i)]));
}

// Sizes a curve to the grid with the grid's frequencies, once; later updates
// only write the levels.
void EqualizerTool::placeOnGrid(Curve& curve) const
{
    // Comparing the last frequency is enough: the grid increases strictly, so a curve still filled
    // with fmin can match only on a grid of one point.
    if (curve.size() == mGrid.size() && (mGrid.isEmpty() || curve.constLast().x() == mGrid.constLast()))
        return;
    curve.resize(mGrid.size());
    QPointF* points = curve.data();
    for (int i = 0; i < mGrid.size(); ++i)
        points[i] = QPointF(mGrid.at(i), 0.0);
}

void EqualizerTool::updateCombinedCurve()
{
    // The level of the product of the band responses is the sum of their levels.
    placeOnGrid(mCombined);
    // Remembers which preamp the curve contains; showsAlready compares it to find out whether the
    // sum is out of date.
    mCombinedPreamp = mPreamp;
    QPointF* combined = mCombined.data();
    for (int i = 0; i < mGrid.size(); ++i)
        combined[i].setY(mPreamp);
    // Adds band by band on top of the preamp: -3 dB with bands of 6 and 2 dB at a point gives 5 dB
    // there. The shorter length limits the loop, so a curve still empty adds nothing.
    for (const Curve& band : std::as_const(mBandCurves)) {
        const qsizetype count = std::min(band.size(), mGrid.size());
        const QPointF* points = band.constData();
        for (qsizetype i = 0; i < count; ++i)
            combined[i].ry() += points[i].y();
    }
}

// Expects an up-to-date combined curve and source and target curves as long as the grid. At a
// point with source 2, combined 3, target 1 and an alignment of 4, the raw level is 5, the aligned
// one 1, the compensated one 4 and the compensated aligned one 0.
void EqualizerTool::updateFilteredCurves()
{
    const int n = mGrid.size();
    if (n == 0)
        return;
    for (Curve* curve : { &mFilteredRaw, &mFilteredRawAlignment, &mFilteredCompensated, &mFilteredCompensatedAlignment })
        placeOnGrid(*curve);
    const QPointF* source = mSource.constData();
    const QPointF* combined = mCombined.constData();
    const QPointF* target = mTarget.constData();
    QPointF* raw = mFilteredRaw.data();
    QPointF* rawAlignment = mFilteredRawAlignment.data();
    QPointF* compensated = mFilteredCompensated.data();
    QPointF* compensatedAlignment = mFilteredCompensatedAlignment.data();
    // The middle grid point is the reference: its level is subtracted from the aligned curves, so
    // the raw aligned curve passes through 0 dB there.
    const int h = n / 2;
    const double alignment = source[h].y() + combined[h].y();
    for (int i = 0; i < n; ++i) {
        const double filtered = source[i].y() + combined[i].y();
        raw[i].setY(filtered);
        rawAlignment[i].setY(filtered - alignment);
        compensated[i].setY(filtered - target[i].y());
        compensatedAlignment[i].setY(filtered - alignment - target[i].y());
    }
}

// Depends on the target as well as the source, so it has to run after an import of either one.
void EqualizerTool::updateSourceCurves()
{
    mSourceRaw.clear();
    mSourceCompensated.clear();
    for (int i = 0; i < mGrid.size(); ++i) {
        const double x = mGrid.at(i);
        mSourceRaw.append(QPointF(x, mSource.at(i).y()));
        mSourceCompensated.append(QPointF(x, mSource.at(i).y() - mTarget.at(i).y()));
    }
}

void EqualizerTool::updateTargetCurves()
{
    mTargetRaw.clear();
    mTargetCompensated.clear();
    for (int i = 0; i < mGrid.size(); ++i) {
        const double x = mGrid.at(i);
        mTargetRaw.append(QPointF(x, mTarget.at(i).y()));
        // The target minus itself, hence a flat line at 0 dB.
        mTargetCompensated.append(QPointF(x, 0.0));
    }
}

// ---- Files ------------------------------------------------------------------

QString EqualizerTool::choosePath(FileDialog dialog, const QString& title, const QString& filter)
{
    if (dialog == FileDialog::Open)
        return QFileDialog::getOpenFileName(nullptr, title, QString(), filter);
    return QFileDialog::getSaveFileName(nullptr, title, QString(), filter);
}

QString EqualizerTool::dialogTitle(FileOperation operation) const
{
    const bool chinese = mLanguage == "Chinese";
    switch (operation) {
    case FileOperation::ImportCurve:
        return chinese ? QStringLiteral("选择频响文件") : QStringLiteral("Select FR File");
    case FileOperation::ExportCurve:
        return chinese ? QStringLiteral("保存频响文件") : QStringLiteral("Save FR File");
    case FileOperation::ImportBandData:
        return chinese ? QStringLiteral("导入滤波参数") : QStringLiteral("Import Filter Parameters");
    case FileOperation::ExportBandData:
        return chinese ? QStringLiteral("导出滤波参数") : QStringLiteral("Export Filter Parameters");
    }
    return QString();
}

QString EqualizerTool::dialogFilter(FileOperation operation)
{
    switch (operation) {
    case FileOperation::ImportCurve:
        return QStringLiteral("FR Files (*.csv *.txt *.mic)");
    case FileOperation::ExportCurve:
        return QStringLiteral("FR Files (*.csv)");
    case FileOperation::ImportBandData:
    case FileOperation::ExportBandData:
        return QStringLiteral("txt Files (*.txt)");
    }
    return QString();
}

// Fills in the path by dialog unless the caller already has one. False means that the user
// cancelled or that the tool was destroyed meanwhile, so callers must return at once without
// touching a member.
bool EqualizerTool::pathFromDialog(FileOperation operation, QString& path)
{
    if (path.isEmpty()) {
        const bool opens = operation == FileOperation::ImportCurve || operation == FileOperation::ImportBandData;
        // The window holding this tool may be discarded while the dialog is
        // open (the device went away); then nothing of the tool is touched.
        const QPointer<EqualizerTool> self(this);
        // The dialog runs its own event loop, in which the tool can be deleted. The result goes
        // into the caller's own variable, so storing it is harmless even then.
        path = choosePath(opens ? FileDialog::Open : FileDialog::Save, dialogTitle(operation), dialogFilter(operation));
        if (!self)
            return false;
    }
    return !path.isEmpty();
}

// Skips lines until the column header, matched without regard to case, then reads the first two
// columns and ignores further ones. The header written by exportCurve matches, so an exported
// curve can be read back. On false, x and y may hold part of the data.
bool EqualizerTool::readCurvePoints(QTextStream& stream, std::vector<double>& x, std::vector<double>& y)
{
    bool header = false;
    while (!header && !stream.atEnd()) {
        const QStringList fields = stream.readLine().split(',');
        header = fields.size() >= 2 && fields.at(0).toLower().contains("fre(hz)")
            && fields.at(1).toLower().contains("raw(db)");
    }
    if (!header)
        return false;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(',');
        if (fields.size() < 2)
            return false;
        x.push_back(fields.at(0).toDouble());
        y.push_back(fields.at(1).toDouble());
        if (!std::isfinite(x.back()) || !std::isfinite(y.back()))
            return false;
    }
    const bool increasing = std::adjacent_find(x.begin(), x.end(), std::greater_equal<double>()) == x.end();
    // Three points are the minimum for a cubic spline with the default ends.
    return x.size() >= 3 && increasing;
}

// Resamples the file's points onto the grid and gives back the path, or an empty string after a
// cancel or failure. Grid frequencies outside the file's range are extrapolated in a straight
// line, which is what the spline's default ends give.
QString EqualizerTool::importCurve(const QString& curveName, QString path)
{
    if (curveName != "Source" && curveName != "Target") {
        qWarning() << "EqualizerTool::importCurve //The current curve does not support import";
        return QString();
    }
    if (!pathFromDialog(FileOperation::ImportCurve, path))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "EqualizerTool::importCurve //failed to open curve file";
        return QString();
    }

    std::vector<double> x, y;
    QTextStream stream(&file);
    const bool read = readCurvePoints(stream, x, y);
    file.close();
    CubicSpline spline;
    Curve fitted;
    if (read && spline.setPoints(std::move(x), std::move(y), CubicSpline::Cubic)) {
        for (int f : std::as_const(mGrid))
            fitted.append(QPointF(f, spline(f)));
    }
    // The spline is empty both when reading failed and when the fit was refused, so one test
    // covers the two. The current curve is replaced only after this point.
    if (spline.isEmpty() || !isFiniteCurve(fitted)) {
        qWarning() << "EqualizerTool::importCurve //The current curve is invalid";
        return QString();
    }

    *curveByName(curveName) = fitted;
    // The target comes into the source and filtered curves too, so the three updates run whichever
    // curve was imported.
    updateTargetCurves();
    updateSourceCurves();
    updateFilteredCurves();
    return path;
}

QString EqualizerTool::exportCurve(const QString& curveName, QString path)
{
    if (curveName != "Combined") {
        qWarning() << "EqualizerTool::exportCurve //The current curve does not support export";
        return QString();
    }
    if (!pathFromDialog(FileOperation::ExportCurve, path))
        return QString();

    QStringList lines = { "fre(Hz),raw(dB)" };
    // The levels include the preamp, as it is part of the combined curve.
    for (const QPointF& point : std::as_const(mCombined))
        lines.append(shortNumber(point.x()) + ',' + shortNumber(point.y()));
    if (writeLines(path, lines))
        return path;
    qWarning() << "EqualizerTool::exportCurve //failed to open curve file";
    return QString();
}

QString EqualizerTool::exportBandData(QString path)
{
    if (!pathFromDialog(FileOperation::ExportBandData, path))
        return QString();

    QStringList lines = { "Preamp: " + shortNumber(mPreamp) + " dB" };
    // Goes by mBandNames so the lines keep the order in which the bands were set. Disabled bands
    // are written too, marked OFF.
    for (const QString& name : std::as_const(mBandNames))
        lines.append(filterLine(mBands.value(name)));
    if (writeLines(path, lines))
        return path;
    qWarning() << "EqualizerTool::exportBandData //failed to open filter parameters file";
    return QString();
}

namespace {

// Needs exactly the six fields that readBandRecords has counted: name, enabled as a number, type,
// frequency, gain and q.
EqualizerTool::FilterParameter commaRecord(const QStringList& parts)
{
    EqualizerTool::FilterParameter band;
    band.name = parts.at(0);
    band.enabled = parts.at(1).toInt() != 0;
    band.type = parts.at(2).toInt();
    band.fc = parts.at(3).toDouble();
    band.gain = parts.at(4).toDouble();
    band.q = parts.at(5).toDouble();
    return band;
}

// An unknown type word gives type -1, which no design accepts.
EqualizerTool::FilterParameter writtenRecord(const QStringList& parts)
{
    EqualizerTool::FilterParameter band;
    band.name = QString(parts.at(1)).remove(':');
    band.enabled = parts.at(2) == "ON";
    band.type = int(kTypeWords.indexOf(parts.at(3)));
    // The positions follow filterLine split at spaces: in "Filter 1: ON PK Fc 1000 Hz Gain 3 dB Q
    // 0.7", field 5 is 1000, field 8 is 3 and field 11 is 0.7.
    band.fc = parts.at(5).toDouble();
    band.gain = parts.at(8).toDouble();
    band.q = parts.at(11).toDouble();
    return band;
}

} // namespace

// Reads two layouts, told apart by the first line that matches either one. Lines with another
// number of fields are skipped, and of two records with the same name the later one wins. If the
// comma form has no PreGain line, preamp keeps the caller's value.
bool EqualizerTool::readBandRecords(QTextStream& stream, double& preamp, QHash<QString, FilterParameter>& records)
{
    enum class Form { Unknown, CommaSeparated, Written } form = Form::Unknown;
    while (form == Form::Unknown && !stream.atEnd()) {
        const QString line = stream.readLine();
        const QStringList parts = line.split(' ');
        if (line == "EQFilterParameters") {
            form = Form::CommaSeparated;
        } else if (line.contains("Preamp") && parts.size() == 3) {
            form = Form::Written;
            preamp = parts.at(1).toDouble();
        }
    }
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        const QStringList parts = line.split(form == Form::CommaSeparated ? ',' : ' ');
        if (form == Form::CommaSeparated && parts.size() == 6)
            records.insert(parts.at(0), commaRecord(parts));
        else if (form == Form::CommaSeparated && parts.size() == 2 && parts.at(0) == "PreGain")
            preamp = parts.at(1).toDouble();
        else if (form == Form::Written && parts.size() == 12)
            records.insert(QString(parts.at(1)).remove(':'), writtenRecord(parts));
    }
    // Without a recognised first line the stream is already at its end, the second loop does not
    // run and the file is refused.
    return form != Form::Unknown && std::isfinite(preamp);
}

QString EqualizerTool::importBandData(QString path)
{
    if (!pathFromDialog(FileOperation::ImportBandData, path))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "EqualizerTool::importBandData //failed to open filter parameters file";
        return QString();
    }

    // Starts from the current preamp, so a file that names none leaves it unchanged.
    double preamp = mPreamp;
    QHash<QString, FilterParameter> records;
    QTextStream stream(&file);
    const bool read = readBandRecords(stream, preamp, records);
    file.close();
    if (!read) {
        qWarning() << "EqualizerTool::importBandData //The current filter parameters file is invalid";
        return QString();
    }

    QList<FilterParameter> bands;
    // Goes through the bands the tool has now: names found only in the file are ignored, and bands
    // the file lacks or describes unusably get the default settings. The new list is built
    // separately because setBandData clears mBandNames when it replaces the set.
    for (const QString& name : std::as_const(mBandNames)) {
        const auto record = records.constFind(name);
        if (record != records.constEnd() && isDesignable(*record)) {
            bands.append(*record);
            continue;
        }
        if (record != records.constEnd())
            qWarning() << "EqualizerTool::importBandData //band" << name << "has unusable values and is reset";
        FilterParameter band = mDefaultBand;
        band.name = name;
        bands.append(band);
    }
    // Set directly rather than through setPreamp, so the curves are recomputed once. setBandData
    // notices the changed preamp through mCombinedPreamp even if the bands are the same.
    mPreamp = preamp;
    setBandData(bands, 48000.0);
    return path;
}
