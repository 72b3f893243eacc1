/*
 * Creates the tables through the base class and starts the counter of people's codes at zero, from
 * which each added person takes the next one. Tests may therefore count on codes 1, 2, 3 in the
 * order of their calls.
 */
#include "PessoasFixture.h"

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
    QStringLiteral("EntidadesXFuncoes"), QStringLiteral("EstadosCivis"), QStringLiteral("GrausDeInstrucao"),
    QStringLiteral("FormasTratamento"),
};

} // namespace

const QStringList &PessoasFixture::Tabelas()
{
    return kTabelas;
}

PessoasFixture::PessoasFixture()
{
    // The counter row has to exist before addPessoa() runs: its UPDATE would otherwise match no
    // row and yield no code.
    Cria(kTabelas, [](JetConnection &db) {
        db.Execute(QStringLiteral("INSERT INTO ValoresChave (Tabela, UltimoCodigo) VALUES ('Participantes', 0)"));
    });
}

// Raising the counter and reading it are one statement, so no code is handed out twice. The first
// person gets 0 + 1 = 1.
int PessoasFixture::addPessoa(const QString &nome, const QString &tipo, const QString &vinculo, const QString &sexo)
{
    // Codes from the counter, as the program takes them.
    const int codigo = db().Scalar(QStringLiteral("UPDATE ValoresChave SET UltimoCodigo = UltimoCodigo + 1 "
                                                  "WHERE Tabela = 'Participantes' RETURNING UltimoCodigo"))
                           .toInt();
    // The name is bound once and fills both Nome and NomeEmail.
    exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo, Sexo, Tel, NomeEmail) "
                        "VALUES (:c, :n, :t, :v, :s, 'NI', :n)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}, {QStringLiteral("t"), tipo},
          {QStringLiteral("v"), vinculo}, {QStringLiteral("s"), sexo}});
    return codigo;
}
