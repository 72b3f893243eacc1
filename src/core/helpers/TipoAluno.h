#pragma once

#include <QString>
#include <QStringList>

class JetConnection;

// The kind of a person in a class or team, as attendance rows record it:
// "P" teacher, "L" leader, "M" member, "V" visitor.
namespace TipoAluno {

// From the names of the functions the person holds in the team (an empty
// name for a plain membership) and whether the person is a member at all.
QString TipoPelasFuncoes(const QStringList &nomesDasFuncoes, bool membro);

// Reads the person's memberships of the team; only reads.
QString RetornaTipoAluno(JetConnection &db, int codEquipe, int codPessoa);

} // namespace TipoAluno
