#include "PessoasFixture.h"

#include "ReferenceTables.h"

#include "core/db/JetTransaction.h"

namespace {

const QStringList kTabelas = {
    QStringLiteral("Participantes"), QStringLiteral("Pastores"), QStringLiteral("Anotacoes"),
    QStringLiteral("ValoresChave"), QStringLiteral("Historico"), QStringLiteral("Movimentacoes"),
    QStringLiteral("Usuarios"), QStringLiteral("PresencaClasse"), QStringLiteral("Movimento"),
    QStringLiteral("ContasAPagarEReceber"), QStringLiteral("Relacionamentos"), QStringLiteral("ParticipanteXFuncoes"),
    QStringLiteral("EquipesXParticipantes"), QStringLiteral("Equipes"), QStringLiteral("ArquivosXUsuarios"),
    QStringLiteral("RecursosReservados"), QStringLiteral("ParticipantesXFuncoesNaMusica"), QStringLiteral("Eventos"),
    QStringLiteral("HistoricoMultiplicacaoCelula"), QStringLiteral("PresencaEventos"), QStringLiteral("ValoresXData"),
    QStringLiteral("InclusoesConfirmadas"), QStringLiteral("Tarefas"), QStringLiteral("ParticipantesXFuncoesNoEvento"),
    QStringLiteral("EntidadesXFuncoes"),
};

} // namespace

PessoasFixture::PessoasFixture()
{
    JetConnection::CreateDatabase(caminho());
    {
        JetConnection db;
        db.Open(caminho());
        JetTransaction::Run(db, [&db] {
            ReferenceTables::Create(db, kTabelas);
            db.Execute(QStringLiteral("INSERT INTO ValoresChave (Tabela, UltimoCodigo) VALUES ('Participantes', 0)"));
        });
    }
    principal = std::make_unique<Estacao>(*this);
}

PessoasFixture::Estacao::Estacao(PessoasFixture &f, const QString &userName)
{
    db.Open(f.caminho());
    auto todas = std::make_unique<TPermissoesFixas>(messages, QSet<QString>{}, true);
    permissoes = todas.get();
    sessao = std::make_unique<TSessao>(
        db, messages, TSessao::UsuarioLogado{1, userName, QStringLiteral("Administrador")}, std::move(todas),
        TSessao::Servicos{[&f] { return f.agora; }, [](const QString &u, const QString &s) { return u + s; }});
}

int PessoasFixture::addPessoa(const QString &nome, const QString &tipo, const QString &vinculo, const QString &sexo)
{
    // Codes from the counter, as the program takes them.
    const int codigo = db().Scalar(QStringLiteral("UPDATE ValoresChave SET UltimoCodigo = UltimoCodigo + 1 "
                                                  "WHERE Tabela = 'Participantes' RETURNING UltimoCodigo"))
                           .toInt();
    exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo, Sexo, Tel, NomeEmail) "
                        "VALUES (:c, :n, :t, :v, :s, 'NI', :n)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}, {QStringLiteral("t"), tipo},
          {QStringLiteral("v"), vinculo}, {QStringLiteral("s"), sexo}});
    return codigo;
}

int PessoasFixture::count(const QString &sql, const QVariantMap &params)
{
    return db().Scalar(sql, params).toInt();
}

void PessoasFixture::exec(const QString &sql, const QVariantMap &params)
{
    db().Execute(sql, params);
}
