#pragma once

#include "core/schema/SeedCatalogosAfterLogin.h"

class StepSql;

// How the steps write catalogue rows: each row once (a second run after a
// lost flag finds it and goes on), and never over what a church changed.
class StepCatalogs
{
public:
    using Seeds = SeedCatalogosAfterLogin;

    static void InsertTiposHistorico(StepSql &sql, const QVector<Seeds::TipoHistorico> &rows);
    // Fills the automatic history types of each team type that has none yet.
    static void MapHistoricoDosTiposEquipe(StepSql &sql, const QVector<Seeds::HistoricoDoTipoEquipe> &rows);
    static void InsertTiposEquipe(StepSql &sql, const QVector<Seeds::CodigoNome> &rows);
    // Rows (Codigo, Nome) with a numeric code, inserted when the code is free.
    static void InsertByCode(StepSql &sql, const QString &table, const QVector<Seeds::CodigoNome> &rows);
    // Auto-numbered rows (Nome), each inserted when no row of any of its
    // names exists (the first name is the one inserted).
    static void InsertNames(StepSql &sql, const QString &table, const QVector<QStringList> &rows);
    static void InsertNames(StepSql &sql, const QString &table, const QStringList &names);
    // When exactly one resource group has the name, moves the resource
    // types of the given names into it.
    static void MoveResourceTypes(StepSql &sql, const QString &group, const QStringList &types);
};
