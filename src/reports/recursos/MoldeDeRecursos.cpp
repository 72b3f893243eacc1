#include "reports/recursos/MoldeDeRecursos.h"

#include "core/db/StoredDate.h"
#include "core/richtext/RtfPlainText.h"
#include "reports/engine/BandaDeRelatorio.h"

namespace {

using E = ElementoDeRelatorio;
constexpr qreal kMarcaMm = 3.5;

QRectF caixa(qreal x, qreal y, qreal largura)
{
    return QRectF(x, y, largura, MoldeDeRecursos::kLinhaMm);
}

} // namespace

void MoldeDeRecursos::Rotulado(BandaDeRelatorio &banda, qreal x, qreal y, qreal larguraRotulo, const QString &rotulo,
                               qreal larguraCampo, const QString &coluna)
{
    Rotulo(banda, x, y, larguraRotulo, rotulo);
    Campo(banda, x + larguraRotulo, y, larguraCampo, coluna);
}

void MoldeDeRecursos::Rotulo(BandaDeRelatorio &banda, qreal x, qreal y, qreal largura, const QString &texto,
                             bool negrito, qreal pontos)
{
    banda.elementos.append(E::Rotulo(caixa(x, y, largura), texto, E::Arial(pontos, negrito)));
}

void MoldeDeRecursos::Campo(BandaDeRelatorio &banda, qreal x, qreal y, qreal largura, const QString &coluna,
                            bool negrito, qreal pontos)
{
    banda.elementos.append(E::Campo(caixa(x, y, largura), coluna, E::Arial(pontos, negrito)));
}

void MoldeDeRecursos::DataHora(BandaDeRelatorio &banda, qreal x, qreal y, qreal largura, const QString &coluna)
{
    banda.elementos.append(E::Calculado(caixa(x, y, largura), [coluna](const ContextoDeBanda &c) {
        return TextoDeDataHora(c.Valor(coluna));
    }));
}

void MoldeDeRecursos::Marca(BandaDeRelatorio &banda, qreal x, qreal y, qreal larguraRotulo, const QString &rotulo,
                            const QString &coluna)
{
    Rotulo(banda, x, y, larguraRotulo, rotulo);
    banda.elementos.append(
        E::Marca(QRectF(x + larguraRotulo + 1, y + (kLinhaMm - kMarcaMm) / 2, kMarcaMm, kMarcaMm), coluna));
}

void MoldeDeRecursos::TextoRico(BandaDeRelatorio &banda, qreal x, qreal y, qreal larguraRotulo, const QString &rotulo,
                                qreal larguraTexto, const QString &coluna)
{
    const auto temTexto = [coluna](const ContextoDeBanda &c) { return TemTexto(c, coluna); };
    banda.elementos.append(E::Rotulo(caixa(x, y, larguraRotulo), rotulo, E::Arial(10, true)).VisivelSe(temTexto));
    banda.elementos.append(
        E::Memo(QRectF(x + larguraRotulo, y + 0.8, larguraTexto, kLinhaMm - 0.8), coluna).VisivelSe(temTexto));
}

void MoldeDeRecursos::TotalDeRecursos(BandaDeRelatorio &rodape, qreal x)
{
    Total(rodape, x, QStringLiteral("Total de Recursos:"));
}

void MoldeDeRecursos::Total(BandaDeRelatorio &rodape, qreal x, const QString &rotulo, qreal larguraRotulo)
{
    Rotulo(rodape, x, 1, larguraRotulo, rotulo);
    rodape.elementos.append(E::Calculado(caixa(x + larguraRotulo, 1, 20), [](const ContextoDeBanda &c) {
        return QString::number(c.contagemDoGrupo);
    }, E::Arial(10, true)));
    rodape.alturaMm = kLinhaMm + 3;
}

QString MoldeDeRecursos::TextoDeDataHora(const QVariant &valor)
{
    const QDateTime quando = StoredDate::wallClock(valor);
    return quando.isValid() ? quando.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString();
}

bool MoldeDeRecursos::TemTexto(const ContextoDeBanda &contexto, const QString &coluna)
{
    const QString armazenado = contexto.Texto(coluna);
    return !armazenado.trimmed().isEmpty() && !RtfPlainText::FromStored(armazenado.toUtf8()).trimmed().isEmpty();
}

ElementoDeRelatorio::Condicao MoldeDeRecursos::Marcado(const QString &coluna)
{
    return [coluna](const ContextoDeBanda &c) { return c.Texto(coluna) == QLatin1String("S"); };
}
