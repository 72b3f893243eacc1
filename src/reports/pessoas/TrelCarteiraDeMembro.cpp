/*
 * Draws a membership card as one detail band per person, the front on the left and the back on the
 * right, with positions in millimetres. Layout is overridden as a whole, which is why Monta is
 * empty. The title and the text come from members, so they must be set before Layout is called;
 * the people come from the rows already read, through Linhas().
 */
#include "reports/pessoas/TrelCarteiraDeMembro.h"

#include "core/mainsettings/TMainSettings.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"

#include <QFileInfo>
#include <QFontInfo>

namespace {

using E = ElementoDeRelatorio;

// The card's narrow face: Tahoma where it is installed, else the engine's Arial a half point smaller,
// so that the captions keep to their places.
QFont tahoma(qreal pontos, bool negrito = false)
{
    QFont fonte(QStringLiteral("Tahoma"));
    if (!QFontInfo(fonte).exactMatch())
        return E::Arial(pontos - 0.5, negrito);
    fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    return fonte;
}

// Gives the path back only if it names an existing file, and an empty string otherwise, so the
// image elements never receive a path to a missing file.
QString existente(const QString &arquivo)
{
    return !arquivo.trimmed().isEmpty() && QFileInfo(arquivo).isFile() ? arquivo : QString();
}

ElementoDeRelatorio::Condicao preenchido(const QString &coluna)
{
    // The column name is captured by value, because the condition is evaluated after this function
    // has returned.
    return [coluna](const ContextoDeBanda &c) { return !c.Texto(coluna).trimmed().isEmpty(); };
}

// A caption shown only when its field holds something, and the field in bold.
void rotulado(BandaDeRelatorio &banda, qreal xRotulo, qreal xCampo, qreal y, const QString &rotulo,
              const QString &coluna, qreal largura)
{
    // The caption is as wide as the gap up to its field: for NumId, 54.769 - 33.338 = 21.431 mm.
    // Moving xCampo therefore resizes the caption too.
    banda.elementos.append(E::Rotulo(QRectF(xRotulo, y, xCampo - xRotulo, 4), rotulo, tahoma(8))
                               .VisivelSe(preenchido(coluna)));
    banda.elementos.append(E::Campo(QRectF(xCampo, y, largura, 4), coluna, tahoma(8, true)));
}

} // namespace

// The earliest admission is picked by HAVING: the people criteria add their
// own condition clause to a base that has none.
QString TrelCarteiraDeMembro::Base() const
{
    // Grouping by person and Sentido lets HAVING test both, which leaves at most one row for each
    // person. Someone with no 'A' movement gets a null DataEntrada, and Layout then hides the
    // caption.
    return QStringLiteral("SELECT Participantes.Nome, Participantes.NumID AS NumId, Participantes.CodContribuinte, "
                          "Participantes.CaminhoFoto, (SELECT Min(M.Data) FROM Movimentacoes AS M GROUP BY "
                          "M.CodParticipante, M.Sentido HAVING M.CodParticipante = Participantes.Codigo AND "
                          "M.Sentido = 'A') AS DataEntrada FROM Participantes");
}

Relatorio TrelCarteiraDeMembro::Layout(const TMainSettings &settings) const
{
    Relatorio relatorio;
    relatorio.titulo = Titulo();
    // The common page number below; above, a rule across the page instead of the common header.
    CabecalhoDeRelatorio::Aplica(relatorio, {});
    // Has to follow Aplica: assigning a fresh band discards any page header set there.
    relatorio.cabecalhoDePagina = BandaDeRelatorio{};
    relatorio.cabecalhoDePagina.alturaMm = 1;
    relatorio.cabecalhoDePagina.elementos.append(E::Linha(QRectF(0, 0.5, relatorio.LarguraUtilMm(), 0)));

    BandaDeRelatorio &cartao = relatorio.detalhe;
    // The frames end at 51.3 mm, so 1.617 mm of the band stays free below them before the next
    // card begins.
    cartao.alturaMm = kAlturaMm;
    // QRectF takes a width and a height, not a second corner, hence the subtractions. Both frames
    // are 94.712 mm wide, and the thin vertical line at 97.367 runs in the gap between 96.3 and
    // 98.69.
    cartao.elementos.append(E::Moldura(QRectF(1.588, 1.058, 96.3 - 1.588, 51.3 - 1.058), 0.2));
    cartao.elementos.append(E::Moldura(QRectF(98.69, 1.058, 96.3 - 1.588, 51.3 - 1.058), 0.2));
    cartao.elementos.append(E::Linha(QRectF(97.367, 1.058, 0, 51.3 - 1.058), 0.1));
    cartao.elementos.append(E::Rotulo(QRectF(6.879, 3.44, 88, 5), settings.NomeIgreja(), tahoma(10, true)));
    cartao.elementos.append(E::Rotulo(QRectF(34.131, 8.467, 60, 4.5), m_tituloDaCarteira, tahoma(8, true)));
    cartao.elementos.append(E::Rotulo(QRectF(5.292, 14.023, 9.8, 5), QStringLiteral("Nome:"), tahoma(9)));
    cartao.elementos.append(E::Campo(QRectF(15.081, 14.023, 80, 5), QStringLiteral("Nome"), tahoma(9, true)));
    rotulado(cartao, 33.338, 54.769, 22.225, QStringLiteral("Nº Identificador:"), QStringLiteral("NumId"), 40);
    rotulado(cartao, 33.338, 64.294, 28.31, QStringLiteral("Código de Contribuinte:"), QStringLiteral("CodContribuinte"), 31);
    cartao.elementos.append(E::Rotulo(QRectF(33.073, 34.396, 20.1, 4), QStringLiteral("Membro desde:"), tahoma(8))
                                .VisivelSe(preenchido(QStringLiteral("DataEntrada"))));
    // A null DataEntrada becomes an invalid date, whose text is empty, so the field goes blank
    // together with its caption.
    cartao.elementos.append(E::Calculado(QRectF(53.181, 34.396, 40, 4), [](const ContextoDeBanda &c) {
        return c.Valor(QStringLiteral("DataEntrada")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
    }, tahoma(8, true)));
    // Taken once while the layout is built, so all cards of one printing bear the same date.
    const QString emissao = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    cartao.elementos.append(E::Rotulo(QRectF(33.073, 40.217, 22.4, 4), QStringLiteral("Data de Emissão:"), tahoma(8)));
    cartao.elementos.append(E::Rotulo(QRectF(55.563, 40.217, 38, 4), emissao, tahoma(8)));
    // The logo is looked up once for all cards, whereas the photo below is looked up for each row.
    const QString logo = existente(settings.LogoCarteiraIgreja());
    cartao.elementos.append(E::Imagem(QRectF(4.498, 21.96, 25.665, 26.988), [logo](const ContextoDeBanda &) { return logo; }));
    cartao.elementos.append(E::Imagem(QRectF(100.542, 2.91, 19.844, 26.458), [](const ContextoDeBanda &c) {
        return existente(c.Texto(QStringLiteral("CaminhoFoto")));
    }));
    // The local copy lets the lambda hold the text itself. Using m_texto inside it would capture
    // this object, which would then have to outlive the report.
    const QString texto = m_texto;
    cartao.elementos.append(E::Calculado(QRectF(133.879, 3.44, 56.621, 38), [texto](const ContextoDeBanda &) { return texto; },
                                         tahoma(8))
                                .Alinhamento(Qt::AlignJustify | Qt::AlignTop)
                                .Cresce());
    // The signature line lies below the text box, which ends at 3.44 + 38 = 41.44 mm; a taller box
    // would run into it.
    cartao.elementos.append(E::Linha(QRectF(140, 44.5, 50, 0), 0.1));
    cartao.elementos.append(E::Rotulo(QRectF(154.782, 44.715, 25, 4), QStringLiteral("Assinatura"), E::Arial(8)));
    relatorio.linhas = Linhas();
    return relatorio;
}
