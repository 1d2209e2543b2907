/*
 * Files each record under its own name in the store it was built for.
 */
#include "run/saving/SaveObjectData.h"

using ToolBox::Serialization::DataSerializer;

void SaveObjectData::Save() const { DataSerializer::Save(Name(), *this, _saveType); }

void SaveObjectData::Delete() const { DataSerializer::DeleteKey(Name(), _saveType); }
