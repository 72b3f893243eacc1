// glib first: mdbtools.h includes it inside its extern "C" block, where glib's C++ templates cannot be.
#include <glib.h>
#include <mdbtools.h>

#include "music/LeitorMdbTools.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <vector>

namespace {

const char *const kFormatoData = "%Y-%m-%d %H:%M:%S";
// Room for one value of a row; a memo that fills it would come cut, so it is refused.
constexpr size_t kTamanhoValor = 1024 * 1024;
// The row offsets of a page: their high bits are flags.
constexpr int kMascaraDeslocamento = 0x1fff;
constexpr unsigned long kPaginaDoCatalogo = 2;

int inteiro16(const QByteArray &pagina, int posicao)
{
    return qFromLittleEndian<quint16>(pagina.constData() + posicao);
}

QVariant valor(int tipo, QByteArrayView texto)
{
    switch (tipo) {
    case MDB_BOOL:
        return texto == "1";
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return texto.toLongLong();
    default:
        return QString::fromUtf8(texto);
    }
}

} // namespace

struct LeitorMdbTools::Banco
{
    MdbHandle *mdb = nullptr;
    QFile arquivo;  // the same file, for the checks libmdb does not make
    ~Banco()
    {
        if (mdb)
            mdb_close(mdb);
    }

    QByteArray Pagina(unsigned long numero)
    {
        const qint64 tamanho = mdb->fmt->pg_size;
        if (!arquivo.seek(qint64(numero) * tamanho))
            return {};
        return arquivo.read(tamanho);
    }

    // libmdb takes a table's two usage maps (each a page and row number kept in the table's definition
    // page) on trust: a number past the rows of that page makes it copy from outside the page and
    // crash. Both are checked before the table is given to it.
    bool MapasDeUsoValidos(unsigned long definicao)
    {
        const MdbFormatConstants &formato = *mdb->fmt;
        const QByteArray pagina = Pagina(definicao);
        if (pagina.size() != formato.pg_size || pagina.at(0) != 0x02)
            return false;
        for (const int campo : {int(formato.tab_usage_map_offset), int(formato.tab_free_map_offset)}) {
            const quint32 mapa = qFromLittleEndian<quint32>(pagina.constData() + campo);
            if (!LinhaValida(mapa >> 8, int(mapa & 0xff)))
                return false;
        }
        return true;
    }

    bool LinhaValida(unsigned long numero, int linha)
    {
        const MdbFormatConstants &formato = *mdb->fmt;
        const QByteArray pagina = Pagina(numero);
        const int tamanho = int(formato.pg_size);
        const int contagem = int(formato.row_count_offset);
        if (pagina.size() != tamanho || pagina.at(0) != 0x01)
            return false;
        const int linhas = inteiro16(pagina, contagem);
        const int inicioDasLinhas = contagem + 2 + 2 * linhas;
        if (linha >= linhas || inicioDasLinhas > tamanho)
            return false;
        const int inicio = inteiro16(pagina, contagem + 2 + 2 * linha) & kMascaraDeslocamento;
        const int fim = linha == 0 ? tamanho : inteiro16(pagina, contagem + 2 * linha) & kMascaraDeslocamento;
        return inicio >= inicioDasLinhas && inicio <= fim && fim <= tamanho;
    }

    // The definition page of a table, by name as libmdb compares it; 0 when the catalogue has none.
    unsigned long DefinicaoDaTabela(const QByteArray &nome)
    {
        if (!catalogoLido) {
            const GPtrArray *catalogo = mdb_read_catalog(mdb, MDB_TABLE);
            for (guint i = 0; catalogo && i < catalogo->len; ++i) {
                const auto *entrada = static_cast<const MdbCatalogEntry *>(g_ptr_array_index(catalogo, i));
                definicoes.append({QByteArray(entrada->object_name), entrada->table_pg});
            }
            catalogoLido = true;
        }
        for (const auto &[tabela, pagina] : std::as_const(definicoes)) {
            if (g_ascii_strcasecmp(nome.constData(), tabela.constData()) == 0)
                return pagina;
        }
        return 0;
    }

private:
    bool catalogoLido = false;
    QList<std::pair<QByteArray, unsigned long>> definicoes;
};

LeitorMdbTools::LeitorMdbTools(const QString &arquivoMdb) : m_arquivo(arquivoMdb)
{
}

LeitorMdbTools::~LeitorMdbTools() = default;

LeitorMdbTools::Banco &LeitorMdbTools::banco()
{
    if (m_banco)
        return *m_banco;
    if (!QFileInfo(m_arquivo).isFile())
        throw ErroFonteKTV(QStringLiteral("Arquivo \"%1\" inexistente!").arg(m_arquivo));
    auto banco = std::make_unique<Banco>();
    banco->mdb = mdb_open(QFile::encodeName(m_arquivo).constData(), MDB_NOFLAGS);
    banco->arquivo.setFileName(m_arquivo);
    if (!banco->mdb || !banco->arquivo.open(QIODevice::ReadOnly) || !banco->MapasDeUsoValidos(kPaginaDoCatalogo))
        throw ErroFonteKTV(QStringLiteral("O arquivo \"%1\" não pôde ser aberto como banco de dados do KTV Digital. "
                                          "O arquivo pode estar danificado.").arg(m_arquivo));
    mdb_set_date_fmt(banco->mdb, kFormatoData);
    mdb_set_shortdate_fmt(banco->mdb, kFormatoData);
    mdb_set_bind_size(banco->mdb, kTamanhoValor);
    m_banco = std::move(banco);
    return *m_banco;
}

void LeitorMdbTools::danificado(const QString &nome) const
{
    throw ErroFonteKTV(QStringLiteral("Não foi possível ler a tabela \"%1\" do banco de dados \"%2\" do KTV Digital. "
                                      "O arquivo pode estar danificado.").arg(nome, m_arquivo));
}

TabelaKTV LeitorMdbTools::Tabela(const QString &nome)
{
    Banco &aberto = banco();
    MdbHandle *mdb = aberto.mdb;
    QByteArray nomeDaTabela = nome.toUtf8();
    const unsigned long definicao = aberto.DefinicaoDaTabela(nomeDaTabela);
    if (definicao == 0 || !aberto.MapasDeUsoValidos(definicao))
        danificado(nome);
    std::unique_ptr<MdbTableDef, decltype(&mdb_free_tabledef)> tabela(
        mdb_read_table_by_name(mdb, nomeDaTabela.data(), MDB_TABLE), &mdb_free_tabledef);
    if (!tabela || !mdb_read_columns(tabela.get()))
        danificado(nome);

    const unsigned int quantas = tabela->num_cols;
    QStringList colunas;
    std::vector<int> tipos(quantas);
    std::vector<std::unique_ptr<char[]>> valores(quantas);
    std::vector<int> tamanhos(quantas, 0);
    for (unsigned int i = 0; i < quantas; ++i) {
        const auto *coluna = static_cast<const MdbColumn *>(g_ptr_array_index(tabela->columns, i));
        colunas << QString::fromUtf8(coluna->name);
        tipos[i] = coluna->col_type;
        valores[i] = std::make_unique_for_overwrite<char[]>(kTamanhoValor);
        if (mdb_bind_column(tabela.get(), int(i + 1), valores[i].get(), &tamanhos[i]) == -1)
            danificado(nome);
    }

    TabelaKTV lida(colunas);
    QVector<QVariant> linha(static_cast<qsizetype>(quantas));
    mdb_rewind_table(tabela.get());
    while (mdb_fetch_row(tabela.get())) {
        for (unsigned int i = 0; i < quantas; ++i) {
            const size_t tamanho = size_t(tamanhos[i]);
            if (tamanho + 1 >= kTamanhoValor)
                throw ErroFonteKTV(QStringLiteral("Um valor da coluna \"%1\" da tabela \"%2\" do banco de dados do KTV "
                                                  "Digital é longo demais para ser lido.").arg(colunas.at(int(i)), nome));
            linha[i] = tamanho == 0 ? QVariant() : valor(tipos[i], QByteArrayView(valores[i].get(), qsizetype(tamanho)));
        }
        lida.AcrescentaLinha(linha);
    }
    // A page the file no longer has ends the rows early, without an error: the count of the table says so.
    if (lida.Linhas() != int(tabela->num_rows))
        danificado(nome);
    return lida;
}
