#include "teams/ArvoreEmTexto.h"

#include "core/helpers/AtomicFileWriter.h"
#include "core/richtext/RtfWriter.h"
#include "core/services/MessageService.h"
#include "core/services/ProcessService.h"
#include "mainwindow/navigation/NavTreeModel.h"
#include "mainwindow/navigation/NavTreeNode.h"

#include <QTextDocument>

void ArvoreEmTexto::ExpandeTudo(NavTreeModel &tree, NavTreeNode *node)
{
    tree.Expand(node);
    for (int i = 0; i < node->Count(); ++i)
        ExpandeTudo(tree, node->Item(i));
}

QString ArvoreEmTexto::Texto(const NavTreeNode *node)
{
    QString texto = QString(node->Level(), QLatin1Char('\t')) + node->Text() + QLatin1Char('\n');
    for (int i = 0; i < node->Count(); ++i)
        texto += Texto(node->Item(i));
    return texto;
}

// Written as real RTF (the text in a document of its own), so the word
// processor the file opens with reads it as what its name says.
bool ArvoreEmTexto::GravaEAbre(MessageService &messages, ProcessService &processos, const QString &nomeProposto,
                               const QString &texto)
{
    const QString caminho = messages.SaveFileName(QStringLiteral("Salvar como"), nomeProposto,
                                                  QStringLiteral("Documento RTF (*.rtf)"));
    if (caminho.isEmpty())
        return false;
    QTextDocument documento;
    // One paragraph a node: the last line break would only add an empty one.
    documento.setPlainText(texto.endsWith(QLatin1Char('\n')) ? texto.chopped(1) : texto);
    QString erro;
    if (!AtomicFileWriter::WriteFile(caminho, RtfWriter::Write(documento), &erro)) {
        messages.ShowMessage(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(caminho, erro));
        return false;
    }
    const QString motivo = processos.OpenDocument(caminho);
    if (!motivo.isEmpty())
        messages.ShowMessage(QStringLiteral("O arquivo \"%1\" foi gravado, mas não pôde ser aberto: %2").arg(caminho, motivo));
    return true;
}
