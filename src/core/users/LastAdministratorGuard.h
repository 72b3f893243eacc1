#pragma once

class JetConnection;

// Nobody may lock every user out of security administration: at least one
// unblocked user must stay an active member of a group that holds an active
// grant of "Segurança - Cadastrar grupos/usuários/permissões".
class LastAdministratorGuard
{
public:
    static constexpr int kPermissaoCadastro = 109;

    // A change about to be written; -1 means "not this kind of change".
    struct Mudanca
    {
        int membroRetirado = -1;    // GruposXUsuarios.Codigo of a membership to end
        int grupoRevogado = -1;     // group losing its grant of the permission
        int usuarioBloqueado = -1;  // user about to be blocked
    };

    explicit LastAdministratorGuard(JetConnection &db) : m_db(db) {}

    // Users who can administer security, leaving out what the change removes.
    int Administradores(const Mudanca &mudanca) const;
    int Administradores() const { return Administradores(Mudanca{}); }
    // True when the change would remove the last of them.
    bool DeixariaSemAdministrador(const Mudanca &mudanca) const;

private:
    JetConnection &m_db;
};
