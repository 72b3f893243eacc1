/*
 * Builds the SQL of a first-generation database and runs it on an open connection or into a new
 * file. The tables come from SchemaReference, limited to entries with an empty step, and the
 * arrays below put the older types, columns and key back. Statements joins tables, indexes,
 * relationships and rows in that order, Create runs them in one transaction, and CreateDatabase
 * calls Create on a temporary file that takes its final name at the end. The arrays depend on each
 * other and on the reference, so a column removed in one place may still be named in another.
 */
#include "core/schema/BaseSchema.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/helpers/AtomicFileWriter.h"
#include "core/schema/SchemaDdl.h"
#include "core/schema/SchemaReference.h"
#include "core/schema/SeedInsert.h"
#include "core/schema/SeedTiposEmail.h"
#include "core/schema/StepsBeforeLoginSeeds.h"
#include "core/schema/UpgradeRecord.h"

#include <QFileInfo>

namespace {

// Serves two arrays with different effects: an entry in kOlderTypes replaces the type of a column
// the reference already gives, while an entry in kOlderColumns adds a column. The type is Jet DDL
// text and goes into CREATE TABLE as it stands.
struct OlderColumn
{
    const char *table;
    const char *name;
    const char *type;
};

// Columns whose first shape the steps change (they keep their name), and
// columns that the steps convert into others and drop.
const OlderColumn kOlderTypes[] = {
    {"Participantes", "Codigo", "AutoIncrement"},
    {"Participantes", "Tel", "Text(50)"},
    {"TiposFuncao", "Codigo", "AutoIncrement"},
    {"Musicas", "NumHino", "Text(5)"},
};

const OlderColumn kOlderColumns[] = {
    {"Participantes", "EMail", "Text(50)"},
    {"Participantes", "Eventual", "Text(1)"},
    {"Participantes", "Externo", "Text(1)"},
    {"Participantes", "CEP", "Text(8)"},
    {"Equipes", "TipoEquipe", "Text(50)"},
    {"Eventos", "CodEquipeSom", "Integer"},
    {"Eventos", "CodEquipeImagem", "Integer"},
    {"Musicas", "Autor", "Text(50)"},
};

// The older key of the memberships, replaced by a key column of their own.
const char *const kOlderMembershipKey = "CodEquipe, CodParticipante";

struct OlderIndex
{
    const char *table;
    const char *name;
    const char *column;
};

// Several entries index columns that come from kOlderColumns, such as Eventual, TipoEquipe and
// CodEquipeSom. Removing one of those columns there without its index here would make CREATE INDEX
// fail and stop the creation.
const OlderIndex kIndexes[] = {
    {"Participantes", "EmailNome", "NomeEmail"},
    {"Participantes", "Eventual", "Eventual"},
    {"Participantes", "Externo", "Externo"},
    {"Equipes", "TipoEquipe", "TipoEquipe"},
    {"EquipesXParticipantes", "CodEquipe", "CodEquipe"},
    {"EquipesXParticipantes", "CodParticipante", "CodParticipante"},
    {"ParticipanteXFuncoes", "CodParticipante", "CodParticipante"},
    {"ParticipanteXFuncoes", "CodFuncao", "CodFuncao"},
    {"Eventos", "CodEquipeSom", "CodEquipeSom"},
    {"Eventos", "CodEquipeImagem", "CodEquipeImagem"},
    {"Agenda", "CodEvento", "CodEvento"},
    {"ParticipantesXFuncoesNaMusica", "CodAgenda", "CodAgenda"},
    {"RecursosReservados", "CodEvento", "CodEvento"},
    {"RecursosReservados", "CodRecTecnico", "CodRecTecnico"},
    {"TiposItemLiturgia", "NomeItem", "Nome"},
    {"RecursosTecnicos", "Nome", "Nome"},
    {"Musicas", "Nome", "Nome"},
};

// Relationships the first database declared; the steps drop them.
struct Relationship
{
    // The constraint name, the table that holds the foreign key, its column, and the table it
    // points to. The referenced column is not listed because relationshipStatements writes Codigo
    // for every entry.
    const char *name;
    const char *table;
    const char *column;
    const char *referenced;
};

const Relationship kRelationships[] = {
    {"MusicasRecursosReservados", "RecursosReservados", "CodMusica", "Musicas"},
    {"ParticipantesRecursosReservados", "RecursosReservados", "CodParticipante", "Participantes"},
    {"FuncoesRecursosReservados", "RecursosReservados", "CodFuncao", "Funcoes"},
    {"EventosRecursosReservados", "RecursosReservados", "CodEvento", "Eventos"},
    {"ParticipantesEquipesXParticipantes", "EquipesXParticipantes", "CodParticipante", "Participantes"},
    {"ParticipantesParticipantesXFuncoesNaMusica", "ParticipantesXFuncoesNaMusica", "CodParticipante",
     "Participantes"},
    {"ParticipantesParticipanteXFuncoes", "ParticipanteXFuncoes", "CodParticipante", "Participantes"},
};

// The resource groups of the first database, which later steps rename and
// extend by code.
const char *const kResourceGroups[] = {
    "Recursos de Palco", "P.A.", "Projeção de Imagens", "Mobiliário", "Vestuário", "Outros",
    "Publicações", "Espaço Físico", "Informática - Software", "Informática - Hardware",
    "Informática - Suprimentos",
};

// Functions that a later step moves to the kinds they belong to.
struct OlderFunction
{
    const char *name;
    int kind;
};

const OlderFunction kFunctions[] = {
    {"Missionário(a)", 12},
    {"Tesoureiro(a)", 11},
};

// Gives the older type when kOlderTypes has the column, otherwise the type passed in.
// Participantes.Tel becomes Text(50), for example, whatever width the reference has. Names are
// compared with case, so an entry must be spelled as in the reference to take effect.
QString olderType(const QString &table, const QString &column, const QString &type)
{
    for (const OlderColumn &c : kOlderTypes) {
        if (table == QLatin1String(c.table) && column == QLatin1String(c.name))
            return QString::fromUtf8(c.type);
    }
    return type;
}

// Takes the reference columns that have no step, swaps in their older types, then appends the
// columns that exist only in the older shape. For Musicas, NumHino is turned to Text(5) if present
// and Autor Text(50) is added at the end. The appended columns accept Null.
QList<SchemaDdl::Column> baseColumns(const QString &table)
{
    QList<SchemaDdl::Column> columns = SchemaDdl::ReferenceColumns(table, QString());
    for (SchemaDdl::Column &column : columns)
        column.type = olderType(table, column.name, column.type);
    for (const OlderColumn &c : kOlderColumns) {
        if (table == QLatin1String(c.table))
            columns.append({QString::fromUtf8(c.name), QString::fromUtf8(c.type), false});
    }
    return columns;
}

// The memberships get a key of two columns, which CreateTable writes as a constraint at the end of
// the table. The separator must stay a comma and one blank, as in kOlderMembershipKey, or the
// split would yield a single wrong name.
QStringList baseKey(const QString &table)
{
    if (table == QLatin1String("EquipesXParticipantes"))
        return QString::fromLatin1(kOlderMembershipKey).split(QStringLiteral(", "));
    return SchemaDdl::ReferenceKey(table, QString());
}

} // namespace

QStringList BaseSchema::tableStatements()
{
    QStringList statements;
    for (const ReferenceTable &table : SchemaReference::Tables()) {
        // A table with a step name is left out, because the step of that name brings it in later.
        if (*table.step != '\0')
            continue;
        const QString name = QString::fromUtf8(table.name);
        statements << SchemaDdl::CreateTable(name, baseColumns(name), baseKey(name));
    }
    return statements;
}

QStringList BaseSchema::indexStatements()
{
    QStringList statements;
    for (const OlderIndex &index : kIndexes)
        statements << SchemaDdl::CreateIndex(QString::fromUtf8(index.table), QString::fromUtf8(index.name),
                                             {QString::fromUtf8(index.column)});
    return statements;
}

// The first entry becomes ALTER TABLE RecursosReservados ADD CONSTRAINT MusicasRecursosReservados
// FOREIGN KEY (CodMusica) REFERENCES Musicas (Codigo). Names are written without brackets here, so
// they must be plain identifiers without blanks.
QStringList BaseSchema::relationshipStatements()
{
    QStringList statements;
    for (const Relationship &r : kRelationships)
        statements << QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (%3) REFERENCES %4 (Codigo)")
                          .arg(QString::fromLatin1(r.table), QString::fromLatin1(r.name),
                               QString::fromLatin1(r.column), QString::fromLatin1(r.referenced));
    return statements;
}

QStringList BaseSchema::rowStatements()
{
    QStringList statements;
    for (const StepsBeforeLoginSeeds::Kind &kind : StepsBeforeLoginSeeds::Kinds())
        statements << SeedInsert::Statement(QStringLiteral("TiposFuncao"),
                                            {QStringLiteral("Codigo"), QStringLiteral("Nome"),
                                             QStringLiteral("ExecucaoMusical")},
                                            {kind.code, QString::fromUtf8(kind.oldName),
                                             QString::fromLatin1(kind.musical)});
    // Codes follow the order of the array, from 1 for "Recursos de Palco" to 11 for "Informática -
    // Suprimentos". Inserting a group in the middle would shift the codes of those after it.
    int code = 0;
    for (const char *group : kResourceGroups)
        statements << SeedInsert::Statement(QStringLiteral("GruposRecursoTecnico"),
                                            {QStringLiteral("Codigo"), QStringLiteral("Nome")},
                                            {++code, QString::fromUtf8(group)});
    // Codigo is not given for these rows; TipoFuncao holds the number of a kind, 12 or 11.
    for (const OlderFunction &function : kFunctions)
        statements << SeedInsert::Statement(QStringLiteral("Funcoes"),
                                            {QStringLiteral("Nome"), QStringLiteral("TipoFuncao"),
                                             QStringLiteral("RecebeAnexos")},
                                            {QString::fromUtf8(function.name), function.kind,
                                             QStringLiteral("N")});
    statements << SeedTiposEmail::Statements();
    return statements;
}

QStringList BaseSchema::Statements()
{
    // The order is needed: indexes and constraints name tables that must exist by then, and the
    // rows come last so that they enter tables already complete.
    return tableStatements() + indexStatements() + relationshipStatements() + rowStatements();
}

void BaseSchema::Create(JetConnection &db)
{
    JetTransaction transaction(db);
    for (const QString &statement : Statements())
        db.Execute(statement);
    // The upgrade record is created inside the same transaction. A statement that throws leaves
    // the method before Commit, so neither schema nor record is committed alone.
    UpgradeRecord(db).Create();
    transaction.Commit();
}

void BaseSchema::CreateDatabase(const QString &path)
{
    // Tested before the writer is made, so an existing database is refused before anything is
    // created.
    if (QFileInfo::exists(path))
        throw DbError(QStringLiteral("O arquivo \"%1\" já existe.").arg(path));
    // Built under a temporary name: a database that exists is a whole one.
    AtomicFileWriter file(path);
    if (file.TemporaryPath().isEmpty())
        throw DbError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, file.ErrorString()));
    JetConnection::CreateDatabase(file.TemporaryPath());
    {
        // The inner block ends the connection's life before file.Commit renames the file; Windows
        // commonly refuses to rename a file that is still open.
        JetConnection db;
        db.Open(file.TemporaryPath());
        Create(db);
    }
    if (!file.Commit())
        throw DbError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, file.ErrorString()));
}
