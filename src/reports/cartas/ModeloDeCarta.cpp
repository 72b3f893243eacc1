/*
 * Turns an RTF template into byte pieces with numbered places between them, so that a letter is
 * made by joining bytes, without reading RTF again. Le keeps the template and Prepara cuts it:
 * variables are replaced in a document by unique marks, the document is written back as RTF and
 * the marks are searched in those bytes. Preenche then joins pieces and values, and needs a
 * successful Le before it. The values go in as RTF, which RtfDoTexto makes from plain text.
 */
#include "reports/cartas/ModeloDeCarta.h"

#include "core/richtext/RtfReader.h"
#include "core/richtext/RtfWriter.h"

#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A mark of letters and digits only (the writer puts them out as they are),
// not found in the template's text.
QString marcaNova(const QString &texto)
{
    QString marca;
    do {
        // Eight hexadecimal digits between fixed letters, such as QVLM0000002aX; drawn again while
        // the template's text holds the same sequence.
        marca = QStringLiteral("QVLM%1X").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    } while (texto.contains(marca));
    return marca;
}

// Every occurrence of the variable replaced by the mark of its index, in the
// format of its first character.
void marca(QTextDocument &documento, const QString &variavel, const QString &marcaDoLugar)
{
    QTextCursor achado = documento.find(variavel, 0, QTextDocument::FindCaseSensitively);
    while (!achado.isNull()) {
        QTextCursor primeiro(&documento);
        // A cursor's charFormat is that of the character before it, so the cursor stands one past
        // the start to get the variable's first character.
        primeiro.setPosition(achado.selectionStart() + 1);
        achado.insertText(marcaDoLugar, primeiro.charFormat());
        // The search goes on after the inserted mark, so replaced text is not looked at again.
        achado = documento.find(variavel, achado.position(), QTextDocument::FindCaseSensitively);
    }
}

} // namespace

bool ModeloDeCarta::Le(const QByteArray &rtf, QString *erro)
{
    QTextDocument documento;
    const RtfReadResult lido = RtfReader::Read(rtf, documento);
    if (!lido.Ok()) {
        if (erro)
            *erro = lido.message;
        return false;
    }
    // Set only after a successful read: a failed one leaves the former template and its places as
    // they were.
    m_rtf = rtf;
    m_texto = documento.toPlainText();
    // With no variables the whole template becomes the single part, so Preenche has a last part to
    // add even before variables are chosen.
    Prepara({});
    return true;
}

void ModeloDeCarta::Prepara(const QStringList &variaveis)
{
    m_variaveis = variaveis;
    m_partes.clear();
    m_lugares.clear();
    QTextDocument documento;
    // Read again from the kept RTF, since the marks change the document; Prepara can thus be
    // called again with other variables.
    RtfReader::Read(m_rtf, documento);
    const QString base = marcaNova(m_texto);
    for (int v = 0; v < variaveis.size(); ++v)
        marca(documento, variaveis.at(v), base + QString::number(v) + QLatin1Char('Z'));
    const QByteArray rtf = RtfWriter::Write(documento);
    const QByteArray inicio = base.toLatin1();
    qsizetype de = 0;
    // In "Sr. QVLM0000002aX1Z!" the mark starts at 4, its number at 17 and the Z is at 18: the
    // part is "Sr. ", the place is variable 1, and the search goes on at 19. The closing Z keeps
    // index 1 apart from 12.
    for (qsizetype achado = rtf.indexOf(inicio); achado >= 0; achado = rtf.indexOf(inicio, de)) {
        const qsizetype numero = achado + inicio.size();
        const qsizetype fim = rtf.indexOf('Z', numero);
        m_partes << rtf.mid(de, achado - de);
        m_lugares << rtf.mid(numero, fim - numero).toInt();
        de = fim + 1;
    }
    // Added even when empty, so there is one part more than there are places.
    m_partes << rtf.mid(de);
}

QByteArray ModeloDeCarta::Preenche(const QList<QByteArray> &valores) const
{
    QByteArray carta;
    qsizetype tamanho = 0;
    for (const QByteArray &parte : m_partes)
        tamanho += parte.size();
    for (int lugar : m_lugares)
        tamanho += lugar < valores.size() ? valores.at(lugar).size() : 0;
    // The size is summed first so that the joining need not grow the buffer.
    carta.reserve(tamanho);
    for (qsizetype k = 0; k < m_lugares.size(); ++k) {
        carta += m_partes.at(k);
        // A place whose variable has no value in the list stays empty.
        if (m_lugares.at(k) < valores.size())
            carta += valores.at(m_lugares.at(k));
    }
    carta += m_partes.last();
    return carta;
}

QByteArray ModeloDeCarta::RtfDoTexto(const QString &valor)
{
    QString texto = valor;
    // The pairs go first; a lone "\r" replaced before them would turn each Windows line break into
    // two.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // A list ends with a line break: no empty paragraph after its last line.
    if (texto.endsWith(u'\n'))
        texto.chop(1);
    QByteArray rtf;
    const QStringList linhas = texto.split(u'\n');
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        // The space ends the control word and is not printed: "a\r\nb\n" gives "a\par b".
        if (i > 0)
            rtf += "\\par ";
        rtf += RtfWriter::EscapedText(linhas.at(i));
    }
    return rtf;
}
