#pragma once
// The importers of the transfer form as tables: for each page its precondition, its clearing
// statement, its steps (source rows, branch procedure, parameters, log lines, failure texts)
// and what follows the steps. The import run (ImportRun) walks them.

#include <vector>

namespace headoffice {

enum class TStepSource {
    HeadOffice,  // a head-office list procedure read at import time
    Listed,  // a data set the listing filled
    Deleted,  // the page's deleted-records view
};

enum class TStepTotal { Rows, RowsPlusOne };

enum class TRowRule {
    Plain,  // every parameter from its field
    Product,  // the product's units and fixed values
};

struct TImportStep {
    TStepSource source;
    const char* list;  // head-office procedure or data-set name
    bool dates;  // the head-office list takes @ILKTARIH and @SONTARIH
    const char* target;  // branch procedure
    // "PARAM" takes field PARAM, "PARAM=FIELD" field FIELD.
    const char* params;
    const char* countText;  // after the row count
    const char* doneText;  // nullptr: no completion line
    const char* failField;  // nullptr: the failure text is a fixed prefix
    const char* failText;
    TStepTotal total = TStepTotal::RowsPlusOne;
    bool onlyWithRows = false;  // without rows the step writes no log lines
    bool closeOnFailure = false;  // a failure closes the data set: the page must be listed again
    bool recordOnly = false;  // a failing row is recorded and the next follows
    TRowRule rule = TRowRule::Plain;
    // Once per product number before its first row (product 0 never).
    const char* clearPerProduct = nullptr;
    const char* clearFailText = nullptr;
};

// One kind of promotion: its documents, their lines and their procedures.
struct TPromotionKind {
    const char* mainSet;
    const char* detailSet;
    const char* countText;
    const char* mainProcedure;
    const char* mainParams;
    const char* detailProcedure;
    const char* detailParams;
    const char* failText;
};

struct TImporter {
    const char* startText;
    // The first set must have been listed; together the sets must hold rows (the page's
    // deleted-records view counts with them when `withDeleted`).
    const char* preconditionSets;
    bool withDeleted;
    const char* clearing;  // branch procedure run once inside the transaction; nullptr none
    bool clearingIsStatement;
    std::vector<TImportStep> steps;
    bool promotions;  // the four promotion kinds follow the steps
    bool secondPrice;  // `UpdateIkinciFiyat` after the steps
    const char* tempKey;  // [TEMP] key written after the commit; nullptr none
};

const TImporter& ImporterOf(int Page);
const std::vector<TPromotionKind>& PromotionKinds();

}  // namespace headoffice
