/*
 * Builds a test database for putting people into teams: the constructor creates the tables, the
 * root team and three movement types, and the other methods insert rows or change a single column.
 * Codes returned by one method are the arguments of the next, so people, teams and functions come
 * before memberships, qualifications and movements. Optional texts and dates pass through ouNulo,
 * which turns empty values into nulls.
 */
#include "MembrosFixture.h"

#include "core/db/StoredDate.h"

namespace {

const QStringList kTabelas = {
    QStringLiteral("Equipes"), QStringLiteral("TiposEquipe"), QStringLiteral("EquipesXParticipantes"),
    QStringLiteral("Participantes"), QStringLiteral("Funcoes"), QStringLiteral("TiposFuncao"),
    QStringLiteral("ParticipanteXFuncoes"), QStringLiteral("Movimentacoes"), QStringLiteral("TiposMovimento"),
    QStringLiteral("FaixasEtarias"), QStringLiteral("PreRequisitosTurma"), QStringLiteral("InclusoesConfirmadas"),
    QStringLiteral("Historico"), QStringLiteral("TiposHistorico"), QStringLiteral("LiderancaAulasEReunioes"),
    QStringLiteral("EntidadesXFuncoes"),
};

// Binding an empty QString directly would not reliably give a null column, so emptiness is turned
// into a null QVariant here.
QVariant ouNulo(const QString &texto)
{
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

// An invalid date, such as the default QDate(), becomes null; a valid one is bound as the text
// StoredDate produces, not as a QDate.
QVariant ouNulo(const QDate &data)
{
    return data.isValid() ? QVariant(StoredDate::text(data)) : QVariant();
}

} // namespace

MembrosFixture::MembrosFixture()
{
    settings.SetNomeIgreja(QStringLiteral("Igreja Central"));
    // The tables must exist before the team and the movement types below are inserted.
    Cria(kTabelas);
    igreja = addEquipe(QStringLiteral("Igreja Central"), 0, QStringLiteral("O"));
    // Inserts one movement type and returns its generated code, which the fields keep so that
    // tests need not assume particular numbers.
    const auto tipo = [this](const QString &nome, const QString &sentido) {
        exec(QStringLiteral("INSERT INTO TiposMovimento (Nome, Sentido) VALUES (:n, :s)"),
             {{QStringLiteral("n"), nome}, {QStringLiteral("s"), sentido}});
        return int(db().LastInsertCode());
    };
    tipoBatismo = tipo(QStringLiteral("Batismo"), QStringLiteral("A"));
    tipoCarta = tipo(QStringLiteral("Carta"), QStringLiteral("B"));
    tipoExclusao = tipo(QStringLiteral("Exclusão"), QStringLiteral("D"));
}

int MembrosFixture::addEquipe(const QString &nome, int codPai, const QString &tipo)
{
    exec(QStringLiteral("INSERT INTO Equipes (Nome, CodEquipePai, TipoEquipe, Ativa, Externa, Virtual) "
                        "VALUES (:n, :p, :t, 'S', 'N', 'N')"),
         {{QStringLiteral("n"), nome}, {QStringLiteral("p"), codPai}, {QStringLiteral("t"), tipo}});
    return int(db().LastInsertCode());
}

// Sex, birth date and bond may be left empty and are then stored as null, but the name and person
// type are bound as given.
int MembrosFixture::addPessoa(const QString &nome, const QString &sexo, const QDate &nascimento, const QString &vinculo,
                              const QString &tipoPessoa)
{
    // The code is the row count plus one, so with two people present the next gets 3. Deleting a
    // person in between would make a code repeat.
    const int codigo = count(QStringLiteral("SELECT Count(*) FROM Participantes")) + 1;
    // The person's code also fills NomeEmail through the same :c placeholder, so people who share
    // a name still differ in that column.
    exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, DataNasc, CodVinculo, Tel, NomeEmail) "
                        "VALUES (:c, :n, :tp, :s, :d, :v, 'NI', :c)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}, {QStringLiteral("tp"), tipoPessoa},
          {QStringLiteral("s"), ouNulo(sexo)}, {QStringLiteral("d"), ouNulo(nascimento)},
          {QStringLiteral("v"), ouNulo(vinculo)}});
    return codigo;
}

int MembrosFixture::addFuncao(const QString &nome, int tipoFuncao)
{
    exec(QStringLiteral("INSERT INTO Funcoes (Nome, TipoFuncao) VALUES (:n, :t)"),
         {{QStringLiteral("n"), nome}, {QStringLiteral("t"), tipoFuncao}});
    return int(db().LastInsertCode());
}

void MembrosFixture::addQualificacao(int pessoa, int funcao)
{
    exec(QStringLiteral("INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao) VALUES (:p, :f)"),
         {{QStringLiteral("p"), pessoa}, {QStringLiteral("f"), funcao}});
}

// The returned key identifies the membership row itself, not the person or the team, and can be
// given to setCampo as codigo. Function and approval are null unless passed.
int MembrosFixture::addMembro(int codEquipe, int codPessoa, const QVariant &codFuncao, const QVariant &aprovado)
{
    exec(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao, Aprovado) "
                        "VALUES (:e, :p, :f, :a)"),
         {{QStringLiteral("e"), codEquipe}, {QStringLiteral("p"), codPessoa}, {QStringLiteral("f"), codFuncao},
          {QStringLiteral("a"), aprovado}});
    return int(db().LastInsertCode());
}

// Sentido is taken from the argument and not looked up from the type: a call with tipoExclusao,
// whose type row has "D", still writes "A" unless sentido is passed. An invalid date or an empty
// externo is stored as null.
void MembrosFixture::addMovimento(int pessoa, int tipo, const QDate &data, const QString &sentido, const QString &externo)
{
    exec(QStringLiteral("INSERT INTO Movimentacoes (CodParticipante, CodTipoMov, Data, Sentido, Externo) "
                        "VALUES (:p, :t, :d, :s, :x)"),
         {{QStringLiteral("p"), pessoa}, {QStringLiteral("t"), tipo}, {QStringLiteral("d"), ouNulo(data)},
          {QStringLiteral("s"), sentido}, {QStringLiteral("x"), ouNulo(externo)}});
}

int MembrosFixture::addFaixa(int inicio, int fim)
{
    exec(QStringLiteral("INSERT INTO FaixasEtarias (Nome, IdadeInic, IdadeFim) VALUES ('Faixa', :i, :f)"),
         {{QStringLiteral("i"), inicio}, {QStringLiteral("f"), fim}});
    return int(db().LastInsertCode());
}

// Placeholders can stand only for values, so the table and column names are joined into the
// statement while valor and codigo are bound. The table needs a Codigo column, and a code that
// matches no row changes nothing.
void MembrosFixture::setCampo(const QString &tabela, int codigo, const QString &coluna, const QVariant &valor)
{
    // Table and column names come from the tests themselves.
    exec(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + coluna + QStringLiteral(" = :v WHERE Codigo = :c"),
         {{QStringLiteral("v"), valor}, {QStringLiteral("c"), codigo}});
}
