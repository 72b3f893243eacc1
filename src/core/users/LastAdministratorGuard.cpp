/*
 * Counts the users who can administer security as the database stands and as it would stand
 * without one membership, grant or user, and compares the two. It only reads, so callers ask
 * before they write.
 */
#include "core/users/LastAdministratorGuard.h"

#include "core/db/JetConnection.h"

int LastAdministratorGuard::Administradores(const Mudanca &mudanca) const
{
    // DISTINCT counts a user once, however many qualifying groups he is in. A field left at -1
    // excludes nobody as long as no record has that code.
    return m_db
        .Scalar(QStringLiteral(
                    "SELECT COUNT(*) FROM (SELECT DISTINCT U.CodParticipante"
                    " FROM (Usuarios AS U INNER JOIN GruposXUsuarios AS GU ON GU.CodUsuario = U.CodParticipante)"
                    " INNER JOIN GruposXPermissoes AS GP ON GP.CodGrupo = GU.CodGrupo"
                    " WHERE GU.DataExtincao IS NULL AND GP.CodPermissao = :CodPermissao"
                    " AND GP.Permite = 'S' AND GP.DataExtincaoPerm IS NULL"
                    " AND (U.Bloqueado IS NULL OR U.Bloqueado <> 'S')"
                    " AND GU.Codigo <> :Membro AND GP.CodGrupo <> :Grupo"
                    " AND U.CodParticipante <> :Usuario) AS Administradores"),
                {{QStringLiteral("CodPermissao"), kPermissaoCadastro},
                 {QStringLiteral("Membro"), mudanca.membroRetirado},
                 {QStringLiteral("Grupo"), mudanca.grupoRevogado},
                 {QStringLiteral("Usuario"), mudanca.usuarioBloqueado}})
        .toInt();
}

bool LastAdministratorGuard::DeixariaSemAdministrador(const Mudanca &mudanca) const
{
    // Counts of 1 and 0 give true; 0 and 0 give false, since the change then removes no
    // administrator.
    return Administradores() > 0 && Administradores(mudanca) == 0;
}
