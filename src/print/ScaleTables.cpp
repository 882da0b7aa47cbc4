// The stored scale tables of printing and preview.

#include "print/ScaleTables.h"

#include "render/PaintReport.h"

#include <array>
#include <cmath>

namespace {

using Table = std::array<float, MaxScaleStep + 1>;

// 0.352 x 1.1^i
constexpr Table PrintPageScales = {
    0.351999998f, 0.387199998f, 0.42592001f,  0.468511999f, 0.515363216f, 0.566899538f, 0.623589456f,
    0.685948431f, 0.754543245f, 0.829997599f, 0.912997365f, 1.00429714f,  1.10472679f,  1.21519947f,
    1.33671939f,  1.47039139f,  1.61743045f,  1.77917349f,  1.95709085f,  2.15280008f,  2.3680799f,
};

// 0.76925 x 0.905^i; the last entry is held one step below the rule's rounding.
constexpr Table PrintSizeFactors = {
    0.769249976f, 0.696171224f, 0.630034983f, 0.570181668f, 0.516014397f, 0.466993034f, 0.422628701f,
    0.382478982f, 0.346143454f, 0.31325984f,  0.283500165f, 0.256567627f, 0.232193708f, 0.210135311f,
    0.190172449f, 0.172106072f, 0.155755997f, 0.140959173f, 0.127568051f, 0.115449086f, 0.10448142f,
};

// 0.077 x 1.1^i
constexpr Table PreviewPageScales = {
    0.0769999996f, 0.0847000033f, 0.0931700021f, 0.102486998f, 0.112735704f, 0.124009266f, 0.136410192f,
    0.150051221f,  0.165056333f,  0.181561977f,  0.199718162f, 0.21968998f,  0.241658986f, 0.265824884f,
    0.292407364f,  0.321648121f,  0.353812933f,  0.38919422f,  0.428113639f, 0.470925003f, 0.518017471f,
};

// 1.87 x 0.935^i
constexpr Table PreviewSizeFactors = {
    1.87f,        1.74845004f,  1.63480079f,  1.5285387f,   1.42918372f,  1.33628678f,  1.24942815f,
    1.16821527f,  1.09228134f,  1.02128303f,  0.954899609f, 0.892831147f, 0.834797084f, 0.780535281f,
    0.729800522f, 0.682363451f, 0.638009846f, 0.596539199f, 0.557764173f, 0.521509469f, 0.487611383f,
};

const Table& TableOf(ScaleTable table)
{
    switch (table) {
    case ScaleTable::PrintPageScale: return PrintPageScales;
    case ScaleTable::PrintSizeFactor: return PrintSizeFactors;
    case ScaleTable::PreviewPageScale: return PreviewPageScales;
    case ScaleTable::PreviewSizeFactor: return PreviewSizeFactors;
    }
    // Reached only by a value outside the enumeration, such as a cast integer. With no default
    // label above, a compiler can warn when a new enumerator has no case.
    return PrintPageScales;
}

} // namespace

float ScaleEntry(ScaleTable table, int step)
{
    // Both limits apply before the conversion to size_t, where -1 would turn into a huge index. A
    // step of -1 reads entry 0 and 25 reads entry 20.
    if (step < 0)
        step = 0;
    if (step > MaxScaleStep)
        step = MaxScaleStep;
    return TableOf(table)[size_t(step)];
}

float ScaleLookup(ScaleTable table, double position, PaintReport& report)
{
    // Tested before the fraction is cut off, so 20.5 is reported as well, while exactly 20 is not.
    if (position > MaxScaleStep) {
        report.Say(QStringLiteral("GetPreviewScale() Slider max value can not be > 20"));
        position = MaxScaleStep;
    }
    // Written as a negation so that NaN, which fails every comparison, also becomes 0; converting
    // it to int would be undefined.
    if (!(position >= 0))
        position = 0;
    // The fraction is dropped, not rounded: 7.9 reads entry 7.
    return ScaleEntry(table, int(position));
}

int ClampScaleStep(long long step)
{
    // The lowest result is 1 although the tables have an entry 0. Comparing in long long before
    // narrowing keeps 4294967301 from wrapping to 5; it gives 20.
    if (step < 1)
        return 1;
    if (step > MaxScaleStep)
        return MaxScaleStep;
    return int(step);
}
