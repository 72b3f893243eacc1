/*
 * Reads from a .pptx template what a new presentation needs of its design: the masters, layouts,
 * themes and media as raw bytes, their content types, and the slide size. The constructor does all
 * the work in one pass over the zip entries, in whatever order they are stored, handing the two
 * XML parts it needs to leTipos and leTamanho. Failure is told through m_erro, and parts gathered
 * before an error stay in the object, so check the error before using them.
 */
#include "music/ModeloDeApresentacao.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>
#include <optional>

namespace {

struct FechaZip
{
    // The archive is only read, so it is closed by discarding, which writes nothing back.
    void operator()(zip_t *z) const { zip_discard(z); }
};

std::optional<QByteArray> le(zip_t *z, zip_uint64_t i)
{
    zip_stat_t st;
    if (zip_stat_index(z, i, 0, &st) != 0)
        return std::nullopt;
    zip_file_t *f = zip_fopen_index(z, i, 0);
    if (!f)
        return std::nullopt;
    // The buffer starts uninitialised, so a read shorter than the recorded size must be refused;
    // otherwise its tail would be arbitrary bytes.
    QByteArray dados(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t lidos = zip_fread(f, dados.data(), st.size);
    zip_fclose(f);
    if (lidos < 0 || zip_uint64_t(lidos) != st.size)
        return std::nullopt;
    return dados;
}

} // namespace

bool ModeloDeApresentacao::ParteDeDesenho(const QString &nome)
{
    // Matching by folder prefix also takes in what lies deeper, such as
    // "ppt/slideLayouts/_rels/slideLayout1.xml.rels", so the relationships travel with their
    // parts. "ppt/slides/slide1.xml" is left out.
    for (const char *pasta : {"ppt/slideMasters/", "ppt/slideLayouts/", "ppt/theme/", "ppt/media/"})
        if (nome.startsWith(QLatin1String(pasta)))
            return true;
    return false;
}

ModeloDeApresentacao::ModeloDeApresentacao(const QString &caminho)
{
    const QString nomeDoArquivo = QFileInfo(caminho).fileName();
    if (QFileInfo(caminho).suffix().compare(QLatin1String("pptx"), Qt::CaseInsensitive) != 0) {
        m_erro = QStringLiteral("O modelo \"%1\" não é uma apresentação .pptx.").arg(nomeDoArquivo);
        return;
    }
    int codigo = 0;
    // The owner closes the archive on every early return below.
    std::unique_ptr<zip_t, FechaZip> z(zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &codigo));
    if (!z) {
        m_erro = QStringLiteral("Não foi possível ler o modelo \"%1\".").arg(nomeDoArquivo);
        return;
    }
    bool temMestre = false;
    bool temLayout = false;
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const QString nome = QString::fromUtf8(zip_get_name(z.get(), zip_uint64_t(i), 0));
        const bool desenho = ParteDeDesenho(nome);
        if (!desenho && nome != QLatin1String("[Content_Types].xml") && nome != QLatin1String("ppt/presentation.xml"))
            continue;
        const std::optional<QByteArray> dados = le(z.get(), zip_uint64_t(i));
        if (!dados) {
            m_erro = QStringLiteral("Não foi possível ler o modelo \"%1\".").arg(nomeDoArquivo);
            return;
        }
        // Only two names that are not design parts get past the filter above, so the opening
        // bracket is enough to tell the content types from the presentation.
        if (desenho)
            m_partes.append({nome, *dados});
        else if (nome.startsWith(QLatin1Char('[')))
            leTipos(*dados);
        else
            leTamanho(*dados);
        temMestre = temMestre || nome == QLatin1String("ppt/slideMasters/slideMaster1.xml");
        temLayout = temLayout || nome == QLatin1String("ppt/slideLayouts/slideLayout1.xml");
    }
    // Checked after the loop because entries may come in any order. The first master and first
    // layout must be present under exactly these names, and both slide dimensions must be
    // positive.
    if (!temMestre || !temLayout || m_largura <= 0 || m_altura <= 0)
        m_erro = QStringLiteral("O modelo \"%1\" não tem o slide mestre de uma apresentação.").arg(nomeDoArquivo);
}

void ModeloDeApresentacao::leTipos(const QByteArray &xml)
{
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString tipo = r.attributes().value(QLatin1String("ContentType")).toString();
        if (r.name() == QLatin1String("Default")) {
            const QString extensao = r.attributes().value(QLatin1String("Extension")).toString().toLower();
            // The two extensions for XML and relationship parts are not collected; others are kept
            // in lower case, so "PNG" is stored as "png".
            if (extensao != QLatin1String("rels") && extensao != QLatin1String("xml"))
                m_extensoes.append({extensao, tipo});
        } else if (r.name() == QLatin1String("Override")) {
            const QString parte = r.attributes().value(QLatin1String("PartName")).toString();
            // Part names here start with "/", while zip entries do not: "/ppt/theme/theme1.xml" is
            // tested without its slash but stored with it.
            if (ParteDeDesenho(parte.mid(1)))
                m_tipos.append({parte, tipo});
        }
    }
}

void ModeloDeApresentacao::leTamanho(const QByteArray &xml)
{
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("sldSz")) {
            // A missing or non-numeric attribute converts to 0, which the constructor's size check
            // then rejects.
            m_largura = r.attributes().value(QLatin1String("cx")).toLongLong();
            m_altura = r.attributes().value(QLatin1String("cy")).toLongLong();
            return;
        }
    }
}
