// What "Принять" of the comparison does, worked out from the rows the user
// checked, as the step that does it.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "compare/file_comparison.h"
#include "mainform/take_over_step.h"

struct TTakenRecord {
  std::size_t difference;  // position in the comparison's records
  qf::FieldSet fields;     // of a changed record: the fields taken over
};

// Whether the record is offered on its own: a record only in the other file
// whose parent there is only in the other file as well comes with its parent.
bool OffersOwnTakeOver(const qf::RecordDifference& difference);

// Null when nothing is taken. A record only in the other file comes with the
// records below it that are only there too; one below it that this file has
// elsewhere stays where it is here.
std::unique_ptr<TTakeOverStep> MakeTakeOverStep(TMainForm& form,
                                                const qf::FileComparison& comparison,
                                                const qf::ParamTree& other,
                                                const std::vector<TTakenRecord>& taken,
                                                qf::ParamNode* selected);
