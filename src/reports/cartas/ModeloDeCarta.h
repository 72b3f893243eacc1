#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A letter template made ready for many people. It is read once through the
// RTF layer; each occurrence of a variable in use becomes one place in the
// template's RTF, written as one run in the format of the variable's first
// character. A letter is then the template's bytes with each person's values
// put in at those places: the text around them keeps its fonts and formats,
// and a value is never read again for variables (a person's notes that
// hold "<CPFPes>" stay as typed).
class ModeloDeCarta
{
public:
    static QString MarcaDaFoto() { return QStringLiteral("<FotoPes>"); }

    // False, with the reason in the user's words, when the data are not a
    // formatted text or were cut.
    bool Le(const QByteArray &rtf, QString *erro);
    const QString &TextoSimples() const { return m_texto; }
    // The template asks for the person's photo.
    bool TemFoto() const { return m_texto.contains(MarcaDaFoto()); }

    // The places of these variables (each found as it is written, with
    // regard to case), in their order.
    void Prepara(const QStringList &variaveis);
    const QStringList &Variaveis() const { return m_variaveis; }
    // A letter: valores[i] (RTF, see RtfDoTexto) where Variaveis()[i] stood.
    QByteArray Preenche(const QList<QByteArray> &valores) const;

    // A value as the body's RTF: its lines one after another, each line break
    // a new paragraph of the same formats.
    static QByteArray RtfDoTexto(const QString &valor);

private:
    QByteArray m_rtf;
    QString m_texto;
    QStringList m_variaveis;
    // The template's RTF cut at the places: m_partes[k], then the value of
    // variable m_lugares[k], and after the last place the last part.
    QList<QByteArray> m_partes;
    QList<int> m_lugares;
};
