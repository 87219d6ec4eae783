// The course import's review of a file of 100,000 rows beside its floor, the same text parsed into
// rows alone (CsvReader::parse): a file of 100,000 new courses, one of 50,000 courses each listed
// twice (every pair a duplicate to report), and a file whose last row carries a 10 MB field. The
// review and its floor run in turns within one loop.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "core/export/csv_reader.h"
#include "features/records/colleges/domain/college.h"
#include "features/records/courses/domain/course_import_review.h"
#include "holder_bench_main.h"
#include "interleaved.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int rowCount = 100'000;

const QString collegeName = u"كلية الهندسة والعلوم التطبيقية"_s;

QString fileOf(int rows, int repeats)
{
    QString text = u"كود المقرر,اسم المقرر,المستوى,البرنامج,الكلية\n"_s;
    for (int row = 0; row < rows; ++row)
        text += u"MS %1,مقرر رقم %2,المستوى الأول,برنامج الهندسة,%3\n"_s.arg(row / repeats).arg(row).arg(collegeName);
    return text;
}

struct Fixture {
    College college{u"c-eng"_s, RequiredText(collegeName), {}};
    QString distinct = fileOf(rowCount, 1);
    QString duplicated = fileOf(rowCount, 2);
    QString hugeField =
        fileOf(rowCount - 1, 1) + u"X 1,"_s + QString(10 * 1024 * 1024, u'x') + u",l,p,"_s + collegeName;

    static Fixture& instance()
    {
        static Fixture fixture;
        return fixture;
    }
};

void reviewBesideParse(benchmark::State& state, const std::string& name, const QString& text)
{
    const College& college = Fixture::instance().college;
    interleaved(state, {{name, [&] { benchmark::DoNotOptimize(reviewCourseImport(text, college)); }},
                        {name + " floor", [&] { benchmark::DoNotOptimize(CsvReader::parse(text)); }}});
}

void BM_ReviewNewCourses(benchmark::State& state)
{
    reviewBesideParse(state, "review 100,000 new", Fixture::instance().distinct);
}

void BM_ReviewDuplicatePairs(benchmark::State& state)
{
    reviewBesideParse(state, "review 50,000 pairs", Fixture::instance().duplicated);
}

void BM_ReviewHugeField(benchmark::State& state)
{
    reviewBesideParse(state, "review with 10 MB field", Fixture::instance().hugeField);
}

BENCHMARK(BM_ReviewNewCourses)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewDuplicatePairs)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewHugeField)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runHoldersBesideFloors<Fixture>(argc, argv,
                                           {{"review 100,000 new", "review 100,000 new floor"},
                                            {"review 50,000 pairs", "review 50,000 pairs floor"},
                                            {"review with 10 MB field", "review with 10 MB field floor"}});
}
