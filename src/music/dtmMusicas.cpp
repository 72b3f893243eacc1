#include "music/dtmMusicas.h"

#include "core/db/JetConnection.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"

namespace {

using M = MessageService;

const QString kColunas = QStringLiteral(
    "Codigo, Nome, Complemento, Tipo, CodHinario, NumHino, NomeMelodia, PrimeiraLinha, Estribilho, Metrica, "
    "TonalModal, MaiorMenor, Modo, AlturaOriginal, Forma, Estilo, ObsUsuario, Importada");

QVariant textoOuNulo(const QString &texto) { return texto.isEmpty() ? QVariant() : QVariant(texto); }

QVariantMap parametros(const TdmMusicas::Musica &m, const QString &numHino)
{
    return {{QStringLiteral("Nome"), m.Nome.trimmed()},
            {QStringLiteral("Complemento"), textoOuNulo(m.Complemento)},
            {QStringLiteral("Tipo"), m.Tipo},
            {QStringLiteral("CodHinario"), m.CodHinario},
            {QStringLiteral("NumHino"), textoOuNulo(numHino)},
            {QStringLiteral("NomeMelodia"), textoOuNulo(m.NomeMelodia)},
            {QStringLiteral("PrimeiraLinha"), textoOuNulo(m.PrimeiraLinha)},
            {QStringLiteral("Estribilho"), textoOuNulo(m.Estribilho)},
            {QStringLiteral("Metrica"), textoOuNulo(m.Metrica)},
            {QStringLiteral("TonalModal"), textoOuNulo(m.TonalModal)},
            {QStringLiteral("MaiorMenor"), textoOuNulo(m.MaiorMenor)},
            {QStringLiteral("Modo"), textoOuNulo(m.Modo)},
            {QStringLiteral("AlturaOriginal"), textoOuNulo(TdmMusicas::AlturaGravada(m.AlturaOriginal))},
            {QStringLiteral("Forma"), textoOuNulo(m.Forma)},
            {QStringLiteral("Estilo"), textoOuNulo(m.Estilo)},
            {QStringLiteral("ObsUsuario"), textoOuNulo(m.ObsUsuario)},
            {QStringLiteral("Importada"), m.Importada}};
}

QStringList coluna(const JetRecordset &rs)
{
    QStringList lista;
    for (const QVector<QVariant> &r : rs.rows())
        lista << r.at(0).toString();
    return lista;
}

} // namespace

TdmMusicas::TdmMusicas(TSessao &sessao, QObject *parent)
    : QObject(parent), m_sessao(sessao), m_db(sessao.Conexao()), m_mensagens(sessao.Mensagens())
{
}

const QStringList &TdmMusicas::Alturas()
{
    static const QStringList alturas = {
        QStringLiteral("Dó"),    QStringLiteral("Dó #"), QStringLiteral("Ré b"), QStringLiteral("Ré"),
        QStringLiteral("Ré #"),  QStringLiteral("Mi b"), QStringLiteral("Mi"),   QStringLiteral("Fá"),
        QStringLiteral("Fá #"),  QStringLiteral("Sol b"), QStringLiteral("Sol"), QStringLiteral("Sol #"),
        QStringLiteral("Lá b"),  QStringLiteral("Lá"),   QStringLiteral("Lá #"), QStringLiteral("Si b"),
        QStringLiteral("Si")};
    return alturas;
}

QString TdmMusicas::AlturaGravada(const QString &nome)
{
    return nome.size() > kLarguraAltura ? QString(nome).remove(QLatin1Char(' ')) : nome;
}

QString TdmMusicas::AlturaMostrada(const QString &gravada)
{
    for (const QString &nome : Alturas())
        if (AlturaGravada(nome) == gravada)
            return nome;
    return gravada;
}

bool TdmMusicas::UsuarioEditaImportados() const
{
    if (!m_usuariosImportados)
        return false;
    const QString login = m_sessao.UserNameLogado();
    for (const QString &l : m_usuariosImportados().split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (l.trimmed().compare(login, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TdmMusicas::Editabilidade TdmMusicas::Editavel(bool editando, bool incluindo, const Musica &m) const
{
    const bool permitido = incluindo || m.Importada != QLatin1String("S") || UsuarioEditaImportados();
    return {editando && permitido, editando, editando};
}

QString TdmMusicas::RetiraZerosAEsquerda(const QString &texto)
{
    int i = 0;
    while (i < texto.size() && texto.at(i) == QLatin1Char('0'))
        ++i;
    return texto.mid(i).trimmed();
}

QString TdmMusicas::CompletaComZerosAEsquerda(const QString &texto, int largura)
{
    return texto.rightJustified(largura, QLatin1Char('0'));
}

TdmMusicas::Musica TdmMusicas::NovaMusica(std::optional<int> hinarioDoNo) const
{
    Musica m;
    if (hinarioDoNo) {
        m.Tipo = QStringLiteral("H");
        m.CodHinario = m_ultimoCodHinario > 0 ? m_ultimoCodHinario : *hinarioDoNo;
    }
    return m;
}

std::optional<TdmMusicas::Musica> TdmMusicas::Carrega(int codigo) const
{
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT ") + kColunas + QStringLiteral(" FROM Musicas WHERE Codigo = :c"),
                                       {{QStringLiteral("c"), codigo}});
    if (rs.IsEmpty())
        return std::nullopt;
    const QVector<QVariant> &r = rs.row(0);
    Musica m;
    m.Codigo = r.at(0).toInt();
    m.Nome = r.at(1).toString();
    m.Complemento = r.at(2).toString();
    m.Tipo = r.at(3).toString();
    m.CodHinario = r.at(4).isNull() ? QVariant() : QVariant(r.at(4).toInt());
    m.NumHino = RetiraZerosAEsquerda(r.at(5).toString());
    m.NomeMelodia = r.at(6).toString();
    m.PrimeiraLinha = r.at(7).toString();
    m.Estribilho = r.at(8).toString();
    m.Metrica = r.at(9).toString();
    m.TonalModal = r.at(10).toString();
    m.MaiorMenor = r.at(11).toString();
    m.Modo = r.at(12).toString();
    m.AlturaOriginal = AlturaMostrada(r.at(13).toString());
    m.Forma = r.at(14).toString();
    m.Estilo = r.at(15).toString();
    m.ObsUsuario = r.at(16).toString();
    m.Importada = r.at(17).toString();
    return m;
}

QString TdmMusicas::nomeDoHinario(const QVariant &codigo) const
{
    return m_db.Scalar(QStringLiteral("SELECT Nome FROM Hinarios WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}})
        .toString();
}

bool TdmMusicas::Salva(Musica &m, bool incluindo)
{
    if (m.Nome.trimmed().isEmpty()) {
        m_mensagens.ShowMessage(QStringLiteral("O campo \"Título da Música\" não pode estar vazio!"));
        return false;
    }
    const bool temHinario = !m.CodHinario.isNull() && m.CodHinario.toInt() > 0;
    const QString numero = m.NumHino.trimmed();
    if (numero.isEmpty() && temHinario
        && m_mensagens.MessageDlg(QStringLiteral("Deseja gravar esta música pertencente a \"%1\" sem nenhum nº associado?")
                                      .arg(nomeDoHinario(m.CodHinario)),
                                  M::DlgType::Confirmation, M::mbYes | M::mbNo)
               != M::mrYes)
        return false;
    const bool repetido = incluindo
        ? m_sessao.JaExisteNomeRegistroInsert(QStringLiteral("Musicas"), QStringLiteral("Nome"), m.Nome.trimmed())
        : m_sessao.JaExisteNomeRegistroUpdate(QStringLiteral("Musicas"), QStringLiteral("Nome"), m.Codigo,
                                              m.Nome.trimmed(), QStringLiteral("Codigo"));
    if (repetido
        && m_mensagens.MessageDlg(QStringLiteral("Já existe uma música cadastrada com este nome. Deseja continuar assim mesmo?"),
                                  M::DlgType::Confirmation, M::mbYes | M::mbNo)
               != M::mrYes)
        return false;
    if (!numero.isEmpty() && !temHinario) {
        m_mensagens.ShowMessage(QStringLiteral("Você não pode preencher o nº do hino ou cântico sem associá-lo a um "
                                               "hinário, coletânea ou cancioneiro!"));
        return false;
    }
    const QString numHino = numero.isEmpty() ? QString() : CompletaComZerosAEsquerda(numero, 6);
    if (m.Tipo == QLatin1String("H")) {
        if (!temHinario) {
            m_mensagens.ShowMessage(QStringLiteral("O campo \"Hinário\" não pode estar vazio!"));
            return false;
        }
        const int outros = m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Musicas WHERE CodHinario = :h AND NumHino = :n "
                                                      "AND Codigo <> :c"),
                                       {{QStringLiteral("h"), m.CodHinario},
                                        {QStringLiteral("n"), numHino},
                                        {QStringLiteral("c"), incluindo ? -1 : m.Codigo}})
                               .toInt();
        if (!numHino.isEmpty() && outros > 0) {
            m_mensagens.ShowMessage(QStringLiteral("Já existe música (hino ou cântico) cadastrada com o número %1 no "
                                                   "hinário/coletânea/cancioneiro/cantata \"%2\"!")
                                        .arg(numero, nomeDoHinario(m.CodHinario)));
            return false;
        }
    }
    QVariantMap p = parametros(m, numHino);
    if (incluindo) {
        m_db.Execute(QStringLiteral("INSERT INTO Musicas (Nome, Complemento, Tipo, CodHinario, NumHino, NomeMelodia, "
                                    "PrimeiraLinha, Estribilho, Metrica, TonalModal, MaiorMenor, Modo, AlturaOriginal, "
                                    "Forma, Estilo, ObsUsuario, Importada) VALUES (:Nome, :Complemento, :Tipo, "
                                    ":CodHinario, :NumHino, :NomeMelodia, :PrimeiraLinha, :Estribilho, :Metrica, "
                                    ":TonalModal, :MaiorMenor, :Modo, :AlturaOriginal, :Forma, :Estilo, :ObsUsuario, "
                                    ":Importada)"),
                     p);
        m.Codigo = int(m_db.LastInsertCode());
    } else {
        p.insert(QStringLiteral("Codigo"), m.Codigo);
        m_db.Execute(QStringLiteral("UPDATE Musicas SET Nome = :Nome, Complemento = :Complemento, Tipo = :Tipo, "
                                    "CodHinario = :CodHinario, NumHino = :NumHino, NomeMelodia = :NomeMelodia, "
                                    "PrimeiraLinha = :PrimeiraLinha, Estribilho = :Estribilho, Metrica = :Metrica, "
                                    "TonalModal = :TonalModal, MaiorMenor = :MaiorMenor, Modo = :Modo, "
                                    "AlturaOriginal = :AlturaOriginal, Forma = :Forma, Estilo = :Estilo, "
                                    "ObsUsuario = :ObsUsuario, Importada = :Importada WHERE Codigo = :Codigo"),
                     p);
    }
    m.Nome = m.Nome.trimmed();
    m.NumHino = numero;
    m_ultimoCodHinario = m.Tipo == QLatin1String("H") ? m.CodHinario.toInt() : 0;
    return true;
}

bool TdmMusicas::possui(const QString &tabela, int codigo) const
{
    // The table names come from the list below, never from outside.
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM ") + tabela + QStringLiteral(" WHERE CodMusica = :c"),
                       {{QStringLiteral("c"), codigo}})
               .toInt()
        > 0;
}

bool TdmMusicas::Exclui(int codigo, const QString &legenda)
{
    if (m_mensagens.MessageDlg(QStringLiteral("Confirma a exclusão da música \"%1\"?").arg(legenda),
                               M::DlgType::Confirmation, M::mbYes | M::mbNo)
        != M::mrYes)
        return false;
    static const std::pair<const char *, const char *> kRecusas[] = {
        {"MusicasXArquivos", "Você não pode excluir esta música porque ela possui arquivo(s) relacionado(s)!"},
        {"MusicasXTemas", "Você não pode excluir esta música porque ela possui tema(s) relacionado(s)!"},
        {"RecursosReservados",
         "Você não pode excluir esta música porque ela pertence a registro(s) de reserva de recurso(s)!"},
        {"Agenda",
         "Você não pode excluir esta música porque ela pertence a registro(s) de programação musical de evento(s)!"},
    };
    for (const auto &[tabela, mensagem] : kRecusas) {
        if (possui(QString::fromLatin1(tabela), codigo)) {
            m_mensagens.ShowMessage(QString::fromUtf8(mensagem));
            return false;
        }
    }
    m_db.Execute(QStringLiteral("DELETE FROM Musicas WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    return true;
}

QString TdmMusicas::LegendaDoNo(const Musica &m, bool arvoreDeHinarios)
{
    if (arvoreDeHinarios && !m.NumHino.trimmed().isEmpty())
        return CompletaComZerosAEsquerda(m.NumHino.trimmed(), 3) + QStringLiteral(" - ") + m.Nome;
    return m.Nome;
}

QStringList TdmMusicas::CarregaMetricas() const
{
    return coluna(m_db.Query(QStringLiteral("SELECT DISTINCT Metrica FROM Musicas WHERE Trim(Metrica) <> '' ORDER BY Metrica")));
}

QStringList TdmMusicas::Estilos() const
{
    return coluna(m_db.Query(QStringLiteral("SELECT Nome FROM Estilos ORDER BY Nome")));
}

QVector<QPair<QString, QString>> TdmMusicas::EstilosComCategoria() const
{
    QVector<QPair<QString, QString>> lista;
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Nome, Categoria FROM Estilos ORDER BY Nome"));
    for (const QVector<QVariant> &r : rs.rows())
        lista.append({r.at(0).toString(), r.at(1).toString()});
    return lista;
}

QStringList TdmMusicas::Formas() const
{
    return coluna(m_db.Query(QStringLiteral("SELECT Forma FROM Formas ORDER BY Forma")));
}

QVector<QPair<int, QString>> TdmMusicas::Hinarios() const
{
    QVector<QPair<int, QString>> lista;
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM Hinarios ORDER BY Nome"));
    for (const QVector<QVariant> &r : rs.rows())
        lista.append({r.at(0).toInt(), r.at(1).toString()});
    return lista;
}

bool TdmMusicas::SalvaEstilo(const QString &nome, const QString &categoria, const QString &nomeAntigo)
{
    if (nome.trimmed().isEmpty()) {
        m_mensagens.ShowMessage(QStringLiteral("O campo \"Nome\" não pode estar vazio!"));
        return false;
    }
    if (categoria.trimmed().isEmpty()) {
        m_mensagens.ShowMessage(QStringLiteral("Você se esqueceu de preencher a categoria!"));
        return false;
    }
    const QVariantMap p{{QStringLiteral("n"), nome.trimmed()}, {QStringLiteral("c"), categoria},
                        {QStringLiteral("a"), nomeAntigo}};
    if (nomeAntigo.isEmpty())
        m_db.Execute(QStringLiteral("INSERT INTO Estilos (Nome, Categoria) VALUES (:n, :c)"), p);
    else
        m_db.Execute(QStringLiteral("UPDATE Estilos SET Nome = :n, Categoria = :c WHERE Nome = :a"), p);
    return true;
}

bool TdmMusicas::ExcluiEstilo(const QString &nome)
{
    if (m_mensagens.MessageDlg(QStringLiteral("Confirma a exclusão do estilo \"%1\"?").arg(nome), M::DlgType::Confirmation,
                               M::mbYes | M::mbNo)
        != M::mrYes)
        return false;
    if (m_db.Scalar(QStringLiteral("SELECT Count(*) FROM Musicas WHERE Estilo = :n"), {{QStringLiteral("n"), nome}}).toInt() > 0) {
        m_mensagens.ShowMessage(QStringLiteral("Você não pode excluir este estilo porque existe(m) música(s) que o contém!"));
        return false;
    }
    m_db.Execute(QStringLiteral("DELETE FROM Estilos WHERE Nome = :n"), {{QStringLiteral("n"), nome}});
    return true;
}
