/*
 * Checks the parameter tree and the record factory. Nodes are attached under a parent, or as roots
 * when the parent is null, and are visited depth first with each parent before its children.
 * NodeAt indexes that same order. Remove and ClearParams take a captured record pointer by
 * reference and set it to null when that record goes with the removed nodes. Detach and Insert
 * move whole subtrees. The record factory gives the defaults of new groups and parameters and
 * picks local names by layout.
 */
#include "model/param_tree.h"

#include <gtest/gtest.h>

#include "model/record_factory.h"
#include "model/system_version.h"

namespace qf {
namespace {

std::unique_ptr<one_param> Named(const std::string& name, bool group = false) {
  // The flag picks the factory, so groups get the group defaults checked in the last test.
  return group ? MakeNewGroup(name) : MakeNewParam(name);
}

std::vector<std::string> Names(const ParamTree& tree) {
  std::vector<std::string> names;
  for (const ParamNode* node : tree.TreeOrder()) names.push_back(node->Record()->local_name.str());
  return names;
}

// Main{a{a1, a2{x}}, b}, Other
struct SampleTree {
  ParamTree tree;
  ParamNode* main;
  ParamNode* a;
  ParamNode* a2;
  SampleTree() {
    main = tree.Attach(nullptr, Named("Main", true));
    a = tree.Attach(main, Named("a", true));
    tree.Attach(main, Named("b"));
    tree.Attach(a, Named("a1"));
    a2 = tree.Attach(a, Named("a2", true));
    tree.Attach(a2, Named("x"));
    tree.Attach(nullptr, Named("Other"));
  }
};

TEST(ParamTree, TreeOrderIsDepthFirstParentBeforeChildren) {
  SampleTree s;
  EXPECT_EQ(Names(s.tree), (std::vector<std::string>{"Main", "a", "a1", "a2", "x", "b", "Other"}));
  EXPECT_EQ(s.tree.NodeCount(), 7u);
  EXPECT_EQ(s.tree.NodeAt(4)->Record()->local_name, "x");
  // An index past the last node gives nullptr.
  EXPECT_EQ(s.tree.NodeAt(7), nullptr);
  EXPECT_EQ(s.a2->Parent(), s.a);
  EXPECT_EQ(s.main->Parent(), nullptr);
}

TEST(ParamTree, RemovingAGroupReleasesEverythingBelowAndClearsTheCapture) {
  SampleTree s;
  one_param* captured = s.a2->Child(0)->Record();
  // The captured record belongs to x, which lies inside a's subtree, so it is set to null.
  s.tree.Remove(s.a, captured);
  EXPECT_EQ(captured, nullptr);
  EXPECT_EQ(Names(s.tree), (std::vector<std::string>{"Main", "b", "Other"}));
  EXPECT_EQ(s.tree.NodeCount(), 3u);
  // Rows are renumbered after a removal: b moves up to row 0.
  EXPECT_EQ(s.main->Child(0)->Row(), 0u);

  one_param* kept = s.main->Child(0)->Record();
  // kept is b's record, which lies outside the removed root, so it is left as it was.
  s.tree.Remove(s.tree.Root(1), kept);
  EXPECT_NE(kept, nullptr);
}

// A subtree taken out and put back is the same nodes at the same place, rows
// and counts as before; at the first and the last row, and among the roots.
TEST(ParamTree, DetachedSubtreeGoesBackAsTheSameNodes) {
  SampleTree s;
  const std::vector<std::string> names = Names(s.tree);
  const std::vector<ParamNode*> nodes = s.tree.TreeOrder();
  // The cases are a first row (a), a last row (a2 under a), the first root (Main) and the last
  // root (Other).
  for (ParamNode* node : {s.a, s.a2, s.main, s.tree.Root(1)}) {
    ParamNode* parent = node->Parent();
    const std::size_t row = node->Row();
    const one_param* record = node->Record();
    std::unique_ptr<ParamNode> taken = s.tree.Detach(node);
    EXPECT_TRUE(ParamTree::Holds(*taken, record));
    EXPECT_FALSE(ParamTree::Holds(*taken, s.tree.Root(0)->Record()));
    // SubtreeSize counts the node itself and everything below it.
    EXPECT_EQ(s.tree.NodeCount(), nodes.size() - ParamTree::SubtreeSize(*taken));
    s.tree.Insert(parent, row, std::move(taken));
    EXPECT_EQ(s.tree.TreeOrder(), nodes);
    EXPECT_EQ(Names(s.tree), names);
    EXPECT_EQ(s.tree.NodeCount(), nodes.size());
    EXPECT_EQ(node->Parent(), parent);
    const std::size_t siblings = parent ? parent->ChildCount() : s.tree.RootCount();
    for (std::size_t i = 0; i < siblings; ++i) {
      EXPECT_EQ((parent ? parent->Child(i) : s.tree.Root(i))->Row(), i);
    }
  }
}

TEST(ParamTree, ClearParams) {
  ParamTree empty;
  one_param* captured = nullptr;
  // Clearing an empty tree with a null capture must leave both as they are.
  empty.ClearParams(captured);
  EXPECT_TRUE(empty.Empty());

  SampleTree s;
  captured = s.main->Record();
  s.tree.ClearParams(captured);
  EXPECT_TRUE(s.tree.Empty());
  EXPECT_EQ(s.tree.RootCount(), 0u);
  EXPECT_EQ(captured, nullptr);
}

TEST(ParamTree, DeepChainsAreReleasedWithoutRecursion) {
  ParamTree tree;
  ParamNode* node = nullptr;
  // The chain is 200000 levels deep, and releasing it recursively would need one stack frame per
  // level.
  for (int i = 0; i < 200000; ++i) node = tree.Attach(node, Named("n", true));
  EXPECT_EQ(tree.NodeCount(), 200000u);
  one_param* captured = nullptr;
  tree.ClearParams(captured);
  EXPECT_TRUE(tree.Empty());
}

TEST(RecordFactory, NewRecordsAndTheirNames) {
  const auto group = MakeNewGroup("Main");
  EXPECT_EQ(group->is_group, 1);
  EXPECT_EQ(group->param_name, "\xCD\xEE\xE2\xE0\xFF \xE3\xF0\xF3\xEF\xEF\xE0");
  EXPECT_EQ(group->type, ptLong);
  EXPECT_EQ(group->edit, 1);
  EXPECT_EQ(group->list, nullptr);
  const auto param = MakeNewParam("no_name");
  EXPECT_EQ(param->is_group, 0);
  EXPECT_EQ(param->param_name, "\xCD\xEE\xE2\xFB\xE9 \xEF\xE0\xF0\xE0\xEC\xE5\xF2\xF0");

  // true gives the top name "Main"; a parent gives "<parent>.new_name"; neither gives "no_name".
  EXPECT_EQ(NewGroupLocalName(true, nullptr), "Main");
  EXPECT_EQ(NewGroupLocalName(false, group.get()), "Main.new_name");
  EXPECT_EQ(NewGroupLocalName(false, nullptr), "no_name");
  // The flat layout gives "no_name" even with a parent group; kVersionQF7B and kNoVersion nest the
  // name under the group.
  EXPECT_EQ(NewParamLocalName(kVersionQF7A, group.get()), "no_name");
  EXPECT_EQ(NewParamLocalName(kVersionQF7B, group.get()), "Main.new_name");
  EXPECT_EQ(NewParamLocalName(kNoVersion, group.get()), "Main.new_name");
}

}  // namespace
}  // namespace qf
