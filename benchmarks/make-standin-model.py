#!/usr/bin/env python3
"""Writes a stand-in for Hy-MT2 1.8B Q4_K_M: a llama-architecture GGUF model of the same
order of size and cost, whose answer to any chat prompt is a fixed, known reply.

    make-standin-model.py OUT.gguf

Shape: 2048 hidden, 32 blocks, a feed-forward of 6144, 16 attention heads sharing 4
key/value heads, a vocabulary of 120,818 tokens; every matrix in Q4_K (about 1.15 GB).
Each token costs what it costs in the real model, since the server multiplies every
weight whatever its value.

How the reply stays fixed (as in tests/support/make-tiny-model.py): the attention and
feed-forward weights are zero, so the next token depends only on the current one. Each
token's embedding is one-hot on a "state": 0 outside the reply, i + 1 after the reply's
i-th token; the output row of the next token lights up at that state, with a margin so
large that every sampler setting picks it. The reply is REPLY below, 24 tokens, then the
end of the text. Python's standard library only; about a minute.
"""
import struct
import sys

REPLY = ("Tolvi| answers| with| the| same| twenty| four| tokens| every| time|,| whatever| you| ask|;"
         "| so| its| cost| is| real| and| known| too|.")
HIDDEN, BLOCKS, FEED_FORWARD, HEADS, KV_HEADS, VOCABULARY = 2048, 32, 6144, 16, 4, 120818
ALIGNMENT = 32
UINT32, FLOAT32, BOOL, STRING, ARRAY, INT32 = 4, 6, 7, 8, 9, 5
NORMAL, UNKNOWN, CONTROL, BYTE = 1, 2, 3, 6
F32, Q4_K = 0, 12
MOSTLY_Q4_K_M = 15
BLOCK = 256           # weights per Q4_K block
BLOCK_BYTES = 144     # d, dmin (f16), 12 scale bytes, 128 bytes of 4-bit weights
# Every sub-block's scale 1 and minimum 0: a weight is d times its 4-bit value.
SCALES = bytes([1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1])
TEMPLATE = ("{%- for message in messages -%}{{- message['role'] + ': ' + message['content'] + '\\n' -}}"
            "{%- endfor -%}{%- if add_generation_prompt -%}{{- 'assistant:\\n' -}}{%- endif -%}")


def text(value):
    data = value.encode("utf-8")
    return struct.pack("<Q", len(data)) + data


def scalar(key, kind, value):
    formats = {UINT32: "<I", FLOAT32: "<f", BOOL: "<B"}
    body = text(value) if kind == STRING else struct.pack(formats[kind], value)
    return text(key) + struct.pack("<I", kind) + body


def array(key, kind, values):
    formats = {INT32: "<i", FLOAT32: "<f"}
    head = text(key) + struct.pack("<IIQ", ARRAY, kind, len(values))
    if kind == STRING:
        return head + b"".join(text(v) for v in values)
    return head + struct.pack("<%d%s" % (len(values), formats[kind][1]), *values)


ZERO_BLOCK = bytes(BLOCK_BYTES)


def one_block(column, value):
    """A Q4_K block whose weight `column` (0..255) is `value` and every other weight 0."""
    qs = bytearray(128)
    chunk, within = divmod(column, 64)
    qs[chunk * 32 + within % 32] = 0x0F if within < 32 else 0xF0
    return struct.pack("<ee", value / 15.0, 0.0) + SCALES + bytes(qs)


def row(column, value):
    """One Q4_K row of HIDDEN weights, zero but for `column`."""
    at = column // BLOCK
    blocks = [ZERO_BLOCK] * (HIDDEN // BLOCK)
    blocks[at] = one_block(column % BLOCK, value)
    return b"".join(blocks)


def main():
    if len(sys.argv) != 2 or sys.argv[1] in ("-h", "--help"):
        sys.exit(__doc__)
    path = sys.argv[1]
    pieces = REPLY.split("|")
    assert len(pieces) == 24 and len(set(pieces)) == 24

    unknown, begin, end = 0, 1, 2
    vocabulary = ["<unk>", "<s>", "</s>"] + ["<0x%02X>" % byte for byte in range(256)]
    kinds = [UNKNOWN, CONTROL, CONTROL] + [BYTE] * 256
    chain = []
    for piece in pieces:
        vocabulary.append(piece)
        kinds.append(NORMAL)
        chain.append(len(vocabulary) - 1)
    chain.append(end)
    # The rest of the vocabulary: tokens no text spells.
    while len(vocabulary) < VOCABULARY:
        vocabulary.append("<standin_%d>" % len(vocabulary))
        kinds.append(CONTROL)

    state_of = {token: state for state, token in enumerate(chain[:-1], start=1)}
    next_of = {state: token for state, token in enumerate(chain)}
    kv = HIDDEN * KV_HEADS // HEADS

    def zeros(rows, columns):
        return ("zeros", rows * (columns // BLOCK) * BLOCK_BYTES)

    tensors = [
        ("token_embd.weight", Q4_K, [HIDDEN, VOCABULARY], ("embedding", None)),
        ("output_norm.weight", F32, [HIDDEN], ("ones", None)),
        ("output.weight", Q4_K, [HIDDEN, VOCABULARY], ("output", None)),
    ]
    for block in range(BLOCKS):
        prefix = "blk.%d." % block
        tensors += [
            (prefix + "attn_norm.weight", F32, [HIDDEN], ("ones", None)),
            (prefix + "attn_q.weight", Q4_K, [HIDDEN, HIDDEN], zeros(HIDDEN, HIDDEN)),
            (prefix + "attn_k.weight", Q4_K, [HIDDEN, kv], zeros(kv, HIDDEN)),
            (prefix + "attn_v.weight", Q4_K, [HIDDEN, kv], zeros(kv, HIDDEN)),
            (prefix + "attn_output.weight", Q4_K, [HIDDEN, HIDDEN], zeros(HIDDEN, HIDDEN)),
            (prefix + "ffn_norm.weight", F32, [HIDDEN], ("ones", None)),
            (prefix + "ffn_gate.weight", Q4_K, [HIDDEN, FEED_FORWARD], zeros(FEED_FORWARD, HIDDEN)),
            (prefix + "ffn_up.weight", Q4_K, [HIDDEN, FEED_FORWARD], zeros(FEED_FORWARD, HIDDEN)),
            (prefix + "ffn_down.weight", Q4_K, [FEED_FORWARD, HIDDEN], zeros(HIDDEN, FEED_FORWARD)),
        ]

    def size(kind, shape):
        count = 1
        for dimension in shape:
            count *= dimension
        return count * 4 if kind == F32 else count // BLOCK * BLOCK_BYTES

    metadata = [
        scalar("general.architecture", STRING, "llama"),
        scalar("general.name", STRING, "Hy-MT2 1.8B Q4_K_M stand-in"),
        scalar("general.alignment", UINT32, ALIGNMENT),
        scalar("general.file_type", UINT32, MOSTLY_Q4_K_M),
        scalar("llama.context_length", UINT32, 8192),
        scalar("llama.embedding_length", UINT32, HIDDEN),
        scalar("llama.block_count", UINT32, BLOCKS),
        scalar("llama.feed_forward_length", UINT32, FEED_FORWARD),
        scalar("llama.attention.head_count", UINT32, HEADS),
        scalar("llama.attention.head_count_kv", UINT32, KV_HEADS),
        scalar("llama.rope.dimension_count", UINT32, HIDDEN // HEADS),
        scalar("llama.rope.freq_base", FLOAT32, 10000.0),
        scalar("llama.attention.layer_norm_rms_epsilon", FLOAT32, 1e-5),
        scalar("llama.vocab_size", UINT32, VOCABULARY),
        scalar("tokenizer.ggml.model", STRING, "llama"),
        array("tokenizer.ggml.tokens", STRING, vocabulary),
        array("tokenizer.ggml.scores", FLOAT32, [0.0] * VOCABULARY),
        array("tokenizer.ggml.token_type", INT32, kinds),
        scalar("tokenizer.ggml.unknown_token_id", UINT32, unknown),
        scalar("tokenizer.ggml.bos_token_id", UINT32, begin),
        scalar("tokenizer.ggml.eos_token_id", UINT32, end),
        scalar("tokenizer.ggml.add_bos_token", BOOL, True),
        scalar("tokenizer.ggml.add_eos_token", BOOL, False),
        scalar("tokenizer.chat_template", STRING, TEMPLATE),
    ]

    infos, offset = b"", 0
    for name, kind, shape, _ in tensors:
        infos += text(name) + struct.pack("<I", len(shape)) + b"".join(struct.pack("<Q", d) for d in shape)
        infos += struct.pack("<IQ", kind, offset)
        length = size(kind, shape)
        offset += length + (ALIGNMENT - length % ALIGNMENT) % ALIGNMENT
    head = b"GGUF" + struct.pack("<IQQ", 3, len(tensors), len(metadata)) + b"".join(metadata) + infos

    zero_chunk = bytes(1 << 22)
    with open(path, "wb") as out:
        out.write(head + bytes((ALIGNMENT - len(head) % ALIGNMENT) % ALIGNMENT))
        for name, kind, shape, (content, _) in tensors:
            length = size(kind, shape)
            if content == "ones":
                out.write(struct.pack("<%df" % shape[0], *([1.0] * shape[0])))
            elif content == "embedding":
                for token in range(VOCABULARY):
                    out.write(row(state_of.get(token, 0), 1.0))
            elif content == "output":
                hot = {token: state for state, token in next_of.items()}
                zero_row = bytes(HIDDEN // BLOCK * BLOCK_BYTES)
                for token in range(VOCABULARY):
                    out.write(row(hot[token], 20.0) if token in hot else zero_row)
            else:
                remaining = length
                while remaining:
                    count = min(remaining, len(zero_chunk))
                    out.write(zero_chunk[:count])
                    remaining -= count
            out.write(bytes((ALIGNMENT - length % ALIGNMENT) % ALIGNMENT))


if __name__ == "__main__":
    main()
