#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <complex>
#include <limits>
#include <vector>

class QTextStream;

// The computing half of the equaliser editor: a logarithmic frequency grid,
// the analog second-order response of every band, the combined response with
// the preamp, the measured (Source) and wanted (Target) responses and the
// curves derived from them, and the response-curve and filter-parameter files.
// Every curve is a list of (frequency in Hz, level in dB), one point per grid
// frequency. GUI thread only; everything is recomputed synchronously.
class EqualizerTool : public QObject
{
    Q_OBJECT

public:
    struct FilterParameter
    {
        QString name;
        bool enabled = false;
        int type = 0; // 0 PK, 1 LP, 2 HP, 3 LSC, 4 HSC
        double fc = 632.0;
        double gain = 0.0;
        double q = 0.707;
    };

    // H(s) = N(s) / D(s); each list holds the coefficients of s^2, s and 1.
    struct BandCoefficients
    {
        QList<double> numerator;
        QList<double> denominator;
    };

    using Curve = QList<QPointF>;
    using Response = QVector<std::complex<double>>;

    EqualizerTool(unsigned fmin, unsigned fmax, unsigned count, bool debug);

    void setLanguage(const QString& language);
    void setBandData(const QList<FilterParameter>& bands, double sampleRate);
    void setPreamp(double preamp);

    // One of the eleven named curves, else the curve of the band of that name,
    // else null.
    const Curve* getCurve(const QString& name) const;

    static BandCoefficients designBand(int type, double fc, double gain, double q);

    void updateBandCurve(const QString& name);
    void updateCombinedCurve();
    void updateFilteredCurves();
    void updateSourceCurves();
    void updateTargetCurves();

    QString importCurve(const QString& curveName, QString path);
    QString exportCurve(const QString& curveName, QString path);
    QString importBandData(QString path);
    QString exportBandData(QString path);

    double preamp() const { return mPreamp; }
    const QList<int>& grid() const { return mGrid; }
    const QStringList& bandNames() const { return mBandNames; }
    FilterParameter band(const QString& name) const { return mBands.value(name, mDefaultBand); }
    const FilterParameter& defaultBand() const { return mDefaultBand; }

    // A band the response formulas can evaluate: a known type and finite
    // values with fc and q above 0.
    static bool isDesignable(const FilterParameter& band);

protected:
    enum class FileDialog { Open, Save };
    enum class FileOperation { ImportCurve, ExportCurve, ImportBandData, ExportBandData };

    // The file dialog of the operation, asked when the caller gives no path;
    // an empty result is a cancelled dialog. Tests replace it.
    virtual QString choosePath(FileDialog dialog, const QString& title, const QString& filter);

    QString dialogTitle(FileOperation operation) const;
    static QString dialogFilter(FileOperation operation);

private:
    std::array<Curve*, 11> namedCurves();
    Curve* curveByName(const QString& name);
    bool pathFromDialog(FileOperation operation, QString& path);
    void buildGrid(unsigned fmin, unsigned fmax, unsigned count);
    void resetBands(const QList<FilterParameter>& bands);
    bool showsAlready(const QList<FilterParameter>& bands) const;
    BandCoefficients usableDesign(const FilterParameter& band) const;
    void placeOnGrid(Curve& curve) const;
    static bool readCurvePoints(QTextStream& stream, std::vector<double>& x, std::vector<double>& y);
    static bool readBandRecords(QTextStream& stream, double& preamp, QHash<QString, FilterParameter>& records);

    double mPreamp = 0.0;
    // The preamp the combined curve holds now (none before the first).
    double mCombinedPreamp = std::numeric_limits<double>::quiet_NaN();
    QString mLanguage = "English";
    unsigned mFmin = 0;
    unsigned mFmax = 0;
    QList<int> mGrid;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
    FilterParameter mDefaultBand;
    QHash<QString, FilterParameter> mBands;
    QStringList mBandNames;
    QHash<QString, BandCoefficients> mCoefficients;
    QHash<QString, Curve> mBandCurves;

    Curve mTarget;
    Curve mTargetRaw;
    Curve mTargetCompensated;
    Curve mSource;
    Curve mSourceRaw;
    Curve mSourceCompensated;
    Curve mCombined;
    Curve mFilteredRaw;
    Curve mFilteredRawAlignment;
    Curve mFilteredCompensated;
    Curve mFilteredCompensatedAlignment;
};
