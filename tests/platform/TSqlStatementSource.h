#pragma once
// The text statements the program can send, collected from its source: each string literal
// that starts a statement, wherever it stands (a constant, a call's argument, a statement built
// with QString::arg, whose "%1" takes a sample of what its callers pass). Read by the dialect
// check of every test run and by tools/check_sqlserver, which compiles each on the server.

#include <QString>

#include <vector>

struct FoundStatement {
    QString where;  // "sales/model/parked/BelgeTekrar.cpp:13"
    QString text;
};

struct CollectedStatements {
    std::vector<FoundStatement> statements;
    // Literals that continue a statement ("AND …", "WHERE …"): a statement built from pieces
    // cannot be checked; it is written whole instead.
    std::vector<FoundStatement> pieces;
};

// The statements of one unit's source text; `unit` is its path below src/.
void CollectFrom(const QString& unit, const QString& source, CollectedStatements& found);
// Every unit below sourceDir (the tree's src/) but those in an engine's own dialect.
CollectedStatements CollectStatements(const QString& sourceDir);
