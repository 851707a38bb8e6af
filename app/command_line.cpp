#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

std::optional<QString> commandLineReply(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("42 solitaire card games on one green table."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.parse(arguments);  // unknown options are Qt's own
  // Only the parser's own processing lists Qt's options too; it ends the program.
  if (parser.isSet(QStringLiteral("help-all"))) parser.process(arguments);
  if (parser.isSet(help)) return parser.helpText();
  if (parser.isSet(version))
    return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
           QLatin1Char('\n');
  return std::nullopt;
}
