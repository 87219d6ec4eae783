#pragma once

#include <QObject>
#include <QSet>
#include <QString>

// Announces which tables a committed change touched: once per commit (a write outside a
// transaction is its own commit), never for a rollback or a write that changed no row. Owned by
// the DatabaseHandle, so it outlives a restore's swap of the database.
class TableChangeHub : public QObject {
    Q_OBJECT
public:
    explicit TableChangeHub(QObject* parent = nullptr) : QObject(parent) {}

    // Emits tablesChanged when the set is not empty.
    void announce(const QSet<QString>& tables);

signals:
    void tablesChanged(const QSet<QString>& tables);
};

// The names of the eight tables, as a swap announces them.
[[nodiscard]] QSet<QString> allTableNames();
