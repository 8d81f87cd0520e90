/*
 * Stores both changes unrun; pushing the step carries out the first.
 */
#include "BookCommand.h"

BookCommand::BookCommand(const QString& text, Change apply, Change takeBack, RecordPtr subject)
    : QUndoCommand(text), apply_(std::move(apply)), takeBack_(std::move(takeBack)), subject_(std::move(subject))
{
}
