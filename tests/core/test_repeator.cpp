/*
 * Checks TSimpleRepeator over the cable-session step enum. It is a list of steps with a current
 * position that Next advances, plus position setting by value or by index, Add and Remove. Moving
 * to an absent step or an out-of-range index leaves the position where it was. Running Next past
 * the end raises.
 */
#include "core/base/m.hcpSequence.h"
#include "core/base/mRepeator.h"

#include <gtest/gtest.h>

namespace {

TEST(Repeator, CableSessionWalksItsSteps) {
    TSimpleRepeator<THcpSequence> seq;
    // Init puts the position on the first step, so Current is hsNone before any Next.
    seq.Init({hsNone, hsReadMeasure, hsWriteID, hsWriteDate});
    EXPECT_EQ(seq.Current(), hsNone);
    EXPECT_EQ(seq.Next(), hsReadMeasure);
    EXPECT_EQ(seq.Next(), hsWriteID);
    EXPECT_FALSE(seq.Eof());
    EXPECT_EQ(seq.Next(), hsWriteDate);
    // Eof turns true once the position is on the last step, not past it.
    EXPECT_TRUE(seq.Eof());
    EXPECT_THROW(seq.Next(), ERangeError) << "past the end is a range error; callers check Eof";
}

TEST(Repeator, AddOfPresentStepReturnsLastIndexAndChangesNothing) {
    TSimpleRepeator<THcpSequence> seq;
    seq.Init({hsNone, hsReadDvcInfo, hsReadMeasure});
    EXPECT_EQ(seq.Add(hsNone), 2) << "count - 1 even though hsNone sits at 0";
    EXPECT_EQ(seq.Count(), 3);
    // An absent step is appended: the count goes from 3 to 4 and its index 3 is returned.
    EXPECT_EQ(seq.Add(hsWriteDate), 3);
    EXPECT_EQ(seq.Count(), 4);
}

TEST(Repeator, PositionMovesOnlyToPresentSteps) {
    TSimpleRepeator<THcpSequence> seq;
    seq.Init({hsNone, hsReadDvcInfo});
    seq.SetPosBy(hsReadDvcInfo);
    EXPECT_EQ(seq.PosByIdx(), 1);
    // hsWriteDate is not in the list, so the position stays on hsReadDvcInfo.
    seq.SetPosBy(hsWriteDate);
    EXPECT_EQ(seq.PosBy(), hsReadDvcInfo);
    EXPECT_FALSE(seq.TryPosBy(hsWriteDate));
    // Index 5 is beyond the two steps, so the position stays at 1.
    seq.SetPosByIdx(5);
    EXPECT_EQ(seq.PosByIdx(), 1);
    seq.SetPosByIdx(0);
    EXPECT_EQ(seq.Current(), hsNone);
    // Remove returns the index the step had, and -1 once it is gone.
    EXPECT_EQ(seq.Remove(hsReadDvcInfo), 1);
    EXPECT_EQ(seq.Remove(hsReadDvcInfo), -1);
    EXPECT_EQ(HcpSequenceName(hsWriteIDKestrel), QStringLiteral("hsWriteIDKestrel"));
}

} // namespace
