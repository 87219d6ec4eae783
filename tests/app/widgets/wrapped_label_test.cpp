/*
 * Checks that WrappedLabel's heightForWidth matches that of a plain QLabel set up the same way, at
 * many widths and after each change to its text, font, margins and wrapping.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>

#include "app/widgets/wrapped_label.h"

namespace {

const QString shortText = QStringLiteral("نص قصير");
const QString longText = QStringLiteral("يمكنك تخصيص الشعارات وأسماء المؤسسة والإدارة التي تظهر في ترويسة جميع "
                                        "التقارير المطبوعة من النظام لتلائم مؤسستك.");

// A plain wrapped QLabel set up as `label` is: the heights the kept ones must equal.
int plainHeight(const WrappedLabel& label, int width)
{
    // The copy takes every setting the test changes, so any difference in height comes from
    // WrappedLabel alone.
    QLabel plain(label.text());
    plain.setWordWrap(label.wordWrap());
    plain.setFont(label.font());
    plain.setContentsMargins(label.contentsMargins());
    plain.setMargin(label.margin());
    plain.setIndent(label.indent());
    return plain.heightForWidth(width);
}

void expectPlainHeights(const WrappedLabel& label, const char* after)
{
    // Widths repeat and jump back and forth, so a height kept from an earlier width or setting
    // would show up as a mismatch.
    for (const int width : {40, 120, 300, 120, 900, 40, 2000, 300})
        EXPECT_EQ(label.heightForWidth(width), plainHeight(label, width)) << after << ", width " << width;
}

TEST(WrappedLabel, givesQLabelsHeightAtEveryWidthAndFollowsWhatTheHeightDependsOn)
{
    WrappedLabel label(longText);
    EXPECT_TRUE(label.wordWrap());
    expectPlainHeights(label, "at first");
    label.setText(shortText);
    expectPlainHeights(label, "after a shorter text");
    label.setText(longText);
    QFont larger = label.font();
    larger.setPixelSize(30);
    label.setFont(larger);
    expectPlainHeights(label, "after a larger font");
    label.setContentsMargins(10, 5, 10, 5);
    label.setMargin(3);
    expectPlainHeights(label, "after margins");
    label.setWordWrap(false);
    expectPlainHeights(label, "unwrapped");
}

} // namespace
