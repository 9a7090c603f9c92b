// The merge keys of the undo steps: typing into one field is one step. Record
// steps and header steps have keys of their own, as only steps of one kind
// merge.
#pragma once

enum TMergeKey : int {
  kMergeLocalName = 1,
  kMergeParamName,
  kMergeType,
  kMergeEdit,
  kMergeDim,
  kMergeDefault,
  kMergeValue,
  kMergeMinimum,
  kMergeMaximum,
  kMergeExtended,
  kMergeTitle = 100,
  kMergeDataFileName,
};
